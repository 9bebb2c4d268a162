// The timed prompts, answered in time by each device, missed, and answered by the pad for every kind.

#include <numbers>

#include "game/state/game_manager.h"
#include "playing.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;

// Checks that a prompt draws the right picture for the device in hand and ends in the right
// outcome. A test calls Open to build a stage around a hidden prompt, then Begin to choose the
// device and show it, then answers with input events or lets time run. The outcome is read from
// which of `right`, `wrong` and `prompt` are active. Pad tests plug the pad in between Open and
// Begin. The last test uses a played scene instead, because it needs the boy.
struct Prompts : testing::Test {
  /// A prompt over the middle of the screen, hidden until `Begin`.
  void Open(const std::string& component, const std::string& fields) {
    stage.Open(R"(
- {name: game, with: [GameManager]}
- {name: Main Camera, z: -10, with: [Camera]}
- {each: {n: [right, wrong]}, name: $n, active: false}
- {name: prompt, active: false, with: [)" +
               component + ": {_clickShowObject: /right, _wrongShowObject: /wrong, " + fields + "}]}");
    stage.Frames();
    // Some tests call Open several times, and each new stage brings its own GameManager. It has to
    // take over as the instance before Begin writes the device through Game().
    stage["game"].Get<state::GameManager>().BecomeInstance();
  }

  void Begin(int control_type, int pad_family = 0) {
    // The device and pad family are set before the prompt is shown, because the picture is chosen
    // for whatever is in hand at that moment.
    Game()._controlType = control_type;
    Game()._controllerType = pad_family;
    stage["prompt"].Show();
    stage.Frames(2);
  }

  void PadPlugged() { Perform({event::PadAdded{}}); }

  void Push(Vec2 stick) {
    Perform({event::PadMove{PadAxis::kLeftX, stick.x}, event::PadMove{PadAxis::kLeftY, stick.y}});
  }

  /// Pushes the stick through some directions and lets it go back to the middle.
  void Sweep(std::initializer_list<Vec2> directions) {
    for (const Vec2 direction : directions) Push(direction);
    Push({0, 0});
  }

  void Perform(std::initializer_list<InputEvent> events) { testing_support::Perform(stage, events); }

  void PressPad(int button) {
    Perform({event::PadButton{button, true}});
    Perform({event::PadButton{button, false}});
  }

  /// A ring's angle, from -180 to 180.
  float RingAngle(const std::string& side) {
    // An angle of 350 becomes -10, so a check for nearly 0 holds on both sides of the full turn.
    // Near the half turn the sign can flip, 181 becoming -179, and a caller there has to take the
    // absolute value.
    return std::remainder(stage["prompt/clickButton/scale/loding" + side + "/loading"].LocalAngle(), 360.f);
  }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }
  bool Shows(std::string_view picture) {
    return Sees("prompt/clickButton/scale/pic/" + std::string(picture));
  }

  testing_support::Stage stage;
};

TEST_F(Prompts, AClickOrATapInTimeAnswersRight) {
  for (const int device : {state::kMouse, state::kTouch}) {
    SCOPED_TRACE(device);
    Open("clickButton", "_button_click: left, _countdownTime: 2");
    Begin(device);
    EXPECT_TRUE(Shows(device == state::kMouse ? "click/left/mouse" : "click/left/touch"));
    EXPECT_FALSE(Shows(device == state::kMouse ? "click/left/touch" : "click/left/mouse"));
    stage.Run(1);
    const Vec2 point = LocalToScreen(stage["prompt"], {0, 0});
    if (device == state::kMouse) {
      testing_support::ClickOn(stage, stage["prompt"]);
    } else {
      testing_support::Perform(stage, {event::Touch{0, point, true}});
      testing_support::Perform(stage, {event::Touch{0, point, false}});
    }
    EXPECT_TRUE(Sees("right"));
    EXPECT_FALSE(Sees("prompt"));
    // With the second that passed before the answer this makes 3 s, well beyond the 2 s countdown.
    stage.Run(2);
    EXPECT_FALSE(Sees("wrong")) << "the countdown went with the prompt";
  }
}

TEST_F(Prompts, TheRingsRunOutInTheirTimeAndThePromptFails) {
  Open("showControllerButtonPic", "_button_click: up, _countdownTime: 2");
  Begin(state::kMouse);
  stage.Run(1);
  // Halfway through, the right half has gone and the left has yet to start.
  EXPECT_NEAR(std::abs(RingAngle("R")), 180, 4);
  EXPECT_NEAR(RingAngle("L"), 0, 8);
  // The clock now stands at about 1.95 s of 2, and the next step takes it to about 2.25, so the
  // failure is pinned down from both sides.
  stage.Run(0.95f);
  EXPECT_TRUE(Sees("prompt"));
  stage.Run(0.3f);
  EXPECT_TRUE(Sees("wrong"));
  EXPECT_FALSE(Sees("right") || Sees("prompt"));

  // Shown again, it starts over with full rings.
  stage["prompt"].Show();
  stage.Frames(2);
  EXPECT_NEAR(RingAngle("R"), 0, 8);
}

TEST_F(Prompts, WithoutACountdownItWaitsAndOnlyShowButtonHidesTheRings) {
  for (const char* component : {"clickButton", "showButton"}) {
    SCOPED_TRACE(component);
    Open(component, "_button_click: right");
    Begin(state::kMouse);
    stage.Run(5);
    EXPECT_TRUE(Sees("prompt"));
    EXPECT_FALSE(Sees("wrong"));
    // Comparing as std::string compares the text of the names; two char pointers would compare
    // addresses.
    EXPECT_EQ(Sees("prompt/clickButton/scale/lodingR"), std::string(component) == "clickButton");
  }
}

TEST_F(Prompts, WithNothingAskedOfThisDeviceItStaysInert) {
  Open("clickButton", "_button_controller: A, _countdownTime: 1");
  Begin(state::kMouse);
  stage.Run(2);
  EXPECT_TRUE(Sees("prompt"));
  EXPECT_FALSE(Sees("wrong"));
  EXPECT_EQ(stage["prompt"].ChildCount(), 0) << "no picture";

  // Drawn once for the pad, its picture goes when the mouse comes back.
  stage["prompt"].Hide();
  // The prompt was hidden first so that Begin shows it afresh, which is when the picture is
  // chosen.
  PadPlugged();
  Begin(state::kPad);
  EXPECT_TRUE(Sees("prompt/clickButton"));
  stage["prompt"].Hide();
  Begin(state::kMouse);
  EXPECT_FALSE(Sees("prompt/clickButton"));
}

TEST_F(Prompts, WithNothingToShowForRightItStillTimesOut) {
  stage.Open(R"(
- {name: game, with: [GameManager]}
- {name: Main Camera, z: -10, with: [Camera]}
- {name: wrong, active: false}
- {name: prompt, active: false, with: [clickButton: {_wrongShowObject: /wrong, _button_click: down, _countdownTime: 0.5}]})");
  stage.Frames();
  stage["game"].Get<state::GameManager>().BecomeInstance();
  Begin(state::kMouse);
  // This prompt has no _clickShowObject, so a click in time does not answer it: it stays up and
  // its 0.5 s countdown still runs out. Open always names a right object, which is why the stage
  // is built by hand here.
  testing_support::ClickOn(stage, stage["prompt"]);
  EXPECT_TRUE(Sees("prompt"));
  stage.Run(1);
  EXPECT_TRUE(Sees("wrong"));
}

// One kind of pad prompt with the input that answers it and one that fails it. An empty `wrong`
// means that the failing round is skipped, as for the whole turn of the stick.
struct PadCase {
  const char* kind;
  std::function<void(Prompts&)> right, wrong;
};

TEST_F(Prompts, ThePadAnswersEveryKind) {
  // The inner lambda outlives this call, so it has to hold the stick by value.
  const auto push = [](Vec2 stick) { return [stick](Prompts& test) { test.Sweep({stick}); }; };
  const auto press = [](int button) { return [button](Prompts& test) { test.PressPad(button); }; };
  const auto turn = [](Prompts& test) {
    // Nine pushes, 45 degrees apart: step 0 is (1, 0), step 2 is (0, 1) and step 8 is back at (1,
    // 0). The prompt must survive steps 0 to 7, and the closing push completes the turn.
    for (int step = 0; step <= 8; ++step) {
      const float angle = 0.25f * std::numbers::pi_v<float> * step;
      test.Push({std::cos(angle), std::sin(angle)});
      if (step < 8) {
        EXPECT_TRUE(test.Sees("prompt")) << "only a whole turn answers";
      }
    }
    test.Push({0, 0});
  };
  const std::vector<PadCase> cases{
      {"rockerLeft", push({-1, 0}), push({1, 0})},
      {"rockerRight", push({1, 0}), push({-1, 0})},
      {"rockerUp", push({0, 1}), push({0, -1})},
      {"rockerDown", push({0, -1}), push({0, 1})},
      {"rockerRotate", turn, nullptr},
      {"A", press(0), press(1)},
      {"B", press(1), press(0)},
      {"X", press(2), press(3)},
      {"Y", press(3), press(2)},
      {"LB", press(4), press(5)},
      {"RB", press(5), press(4)},
  };
  for (const PadCase& test : cases) {
    for (const bool answer_right : {true, false}) {
      if (!answer_right && !test.wrong) continue;
      SCOPED_TRACE(std::string(test.kind) + (answer_right ? " right" : " wrong"));
      // Every round gets a new stage, so no outcome object is left showing from the round before.
      // Eleven kinds, one of them without a wrong answer, make 21 rounds.
      Open("showButton", std::string("_button_controller: ") + test.kind + ", _countdownTime: 3");
      PadPlugged();
      Begin(state::kPad);
      EXPECT_TRUE(Shows(std::string("controller/") + test.kind));
      (answer_right ? test.right : test.wrong)(*this);
      EXPECT_EQ(Sees("right"), answer_right);
      EXPECT_EQ(Sees("wrong"), !answer_right);
      EXPECT_FALSE(Sees("prompt"));
    }
  }
}

TEST_F(Prompts, ThePadAnswersAPromptDrawnForThePointerWithTheStick) {
  Open("clickButton", "_button_click: up, _countdownTime: 3");
  PadPlugged();
  Begin(state::kPad);
  // The prompt names only a pointer direction, up, and the pad gets the matching stick picture and
  // answer for it.
  EXPECT_TRUE(Shows("controller/rockerUp"));
  Sweep({{0, 1}});
  EXPECT_TRUE(Sees("right"));
}

TEST_F(Prompts, ShownAgainItDrawsTheDeviceNowInHand) {
  Open("clickButton", "_button_click: right, _button_controller: RB");
  Begin(state::kMouse);
  EXPECT_TRUE(Shows("click/right/mouse"));
  stage["prompt"].Hide();
  PadPlugged();
  Begin(state::kPad, 1);
  EXPECT_TRUE(Shows("controller/RB/1"));
  EXPECT_FALSE(Shows("click/right"));
}

TEST_F(Prompts, AButtonIsDrawnForThePadFamily) {
  for (const int family : {0, 1, 2}) {
    Open("clickButton", "_button_controller: X");
    PadPlugged();
    Begin(state::kPad, family);
    // All three families are looked up for each one set, so a second picture drawn beside the
    // right one would fail too.
    for (const int other : {0, 1, 2})
      EXPECT_EQ(Shows(fmt::format("controller/X/{}", other)), other == family);
  }
}

}  // namespace

namespace {

struct PromptsInAScene : testing_support::Playing {};

TEST_F(PromptsInAScene, AClickOnThePromptIsNotAWalk) {
  StartInPlace(R"(
    - {name: right, active: false}
    - {name: prompt, at: [3, -4], with: [clickButton: {_button_click: left, _countdownTime: 5, _clickShowObject: ../right}]}
)");
  const float x = state::Game()._boy->Position().x;
  Click("scene/prompt");
  EXPECT_TRUE(Sees("scene/right"));
  // Gives him a second to set off, so a walk started by the click would show in his position.
  stage.Run(1);
  EXPECT_NEAR(state::Game()._boy->Position().x, x, 0.05f) << "he stays where he was";
}

}  // namespace
