// The two door keypads, each in the smallest scene that can hold it.

#include <set>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/state/game_manager.h"
#include "support/engine/gestures.h"

namespace {

using namespace engine;
using state::Game;

// Plays two door keypads built from small inline scenes, by pointer calls made straight on the
// keys and by simulated gamepad events. Open fills in the placeholders of a scene, loads it behind
// a game manager and makes that manager the current instance, after which a test may use Game().
// OpenPad then shows the keypad, and the outcome is read from which objects have become active.
// The staff pad is also checked by its display and its count of key sounds, the stage pad by the
// marks on its keys and the code held in save slot 224.
constexpr std::string_view kStaffPad = R"(
- name: keypad
  active: false
  children:
    - {name: prints, with: [s31_fingerprint], children: [{each: {n: 0..9}, name: $n, active: false}]}
    - name: manager
      with: [s31_lock: {_lockNum: $lockNum, _correctCode: [1, 3, 5, 9],
                        _numPic: [shapes#disc, shapes#square, shapes#disc, shapes#square, shapes#disc,
                                  shapes#square, shapes#disc, shapes#square, shapes#flag, shapes#panel]}]
    - {each: {group: [keySelect, keyDown]}, name: $group, children: [{each: {n: 0..9}, name: $n, active: false}]}
    - {name: screenCode, children: [{each: {n: 0..3}, name: $n, with: [SpriteRenderer]}]}
    - {each: {n: [correct, wrong, sound1]}, name: $n, active: false}
    - {name: sound2, active: false, with: [en_changeGm: {_change: scene, _number: $keySounds, _equalGreaterLess: plus, _value: 1}]}
    - {name: close}
    - {name: keys, children: [{each: {n: 0..9}, name: $n, with: [s31_button: {_manager: ../../manager}]}]}
)";

/// Counts the key sounds of the staff pad.
constexpr int kKeySounds = 300;

constexpr std::string_view kStagePad = R"(
- name: keeper
  with: [Animator: {states: {idle: {}, password_1: {}, password_2: {}, password_3: {}, password_4: {},
                             password_5: {}, password_6: {}, password_7: {}, password_8: {}, password_9: {}}}]
- {name: pressed, children: [{each: {n: 1..9}, name: $n, active: false}]}
- {each: {n: [typed, opened, refused, left]}, name: $n, active: false}
- {name: show, active: false, with: [s70_inputPassword: {_npc: /keeper, _press: /pressed, _doneShow: /typed}]}
- name: keypad
  active: false
  with:
    - AudioSource
    - s70_safecase: {_correctShowObject: /opened, _wrongShowObject: /refused, _closeShowObject: /left,
                     _button: keys, _sound_click: .}
  children:
    - name: keys
      children: [{each: {n: 1..9}, name: $n, with: [s70_safecaseButton], children: [{name: light}, {name: mark}]}]
    - {name: X, with: [s70_safecaseButtonX]}
)";

struct Keypads : testing::Test {
  void Open(std::string_view objects, std::string_view lock_num = "1") {
    std::string yaml(objects);
    // 8 is the length of $lockNum, as 10 is that of $keySounds below, and each must change with
    // its name. Only the first occurrence is replaced; the stage pad has neither placeholder and
    // passes through as it is.
    if (const size_t at = yaml.find("$lockNum"); at != std::string::npos) yaml.replace(at, 8, lock_num);
    if (const size_t at = yaml.find("$keySounds"); at != std::string::npos)
      yaml.replace(at, 10, std::to_string(kKeySounds));
    stage.Open("- {name: game, with: [GameManager]}\n" + yaml);
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
  }

  void OpenPad() {
    stage["keypad"].Show();
    stage.Run(0.3f);
  }

  void Press(const std::string& key, float wait = 0.3f) {
    // Calls the listeners directly, so neither the mouse position nor what lies over the key plays
    // a part here.
    stage["keypad/keys/" + key].Tell<PointerListener>([](PointerListener& listener) {
      listener.OnPointerDown({});
      listener.OnPointerUp({});
    });
    // The wait is part of the press: the next key goes in only once the pad has finished with this
    // one, so tests shorten it to press too early.
    stage.Run(wait);
  }

  void TypeIn(std::string_view keys) {
    for (const char key : keys) Press(std::string(1, key));
  }

  /// Takes up the pad, as a player who picks it up would.
  void UsePad() {
    Game()._controlType = state::kPad;
    testing_support::Perform(stage, {event::PadAdded{}});
  }

  // One flick of the stick: out for a moment, then back to the centre, so that two calls in the
  // same direction count as two moves.
  void Push(PadAxis axis, float value) {
    testing_support::Perform(stage, {event::PadMove{axis, value}});
    stage.Run(0.05f);
    testing_support::Perform(stage, {event::PadMove{axis, 0}});
    stage.Run(0.3f);
  }

  void PressPad(int button) {
    testing_support::Perform(stage, {event::PadButton{button, true}, event::PadButton{button, false}});
    stage.Run(0.4f);
  }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }

  // Gives one word for each of the four places, with "_" where the picture is hidden. Every word
  // is followed by a space, the last one too, so expected strings must end in a space.
  std::string Display() {
    std::string shown;
    for (int place = 0; place < 4; ++place) {
      const SpriteRenderer& picture =
          stage["keypad/screenCode/" + std::to_string(place)].Get<SpriteRenderer>();
      shown += picture.visible ? picture.sprite.Name() + " " : "_ ";
    }
    return shown;
  }

  testing_support::Stage stage;
};

TEST_F(Keypads, TheStaffPadRefusesAWrongCodeAndOpensOnTheRightOneNextTime) {
  Open(kStaffPad);
  OpenPad();
  EXPECT_EQ(Display(), "_ _ _ _ ");
  Press("1", 0.05f);
  Press("7");  // still cooling down from the 1
  TypeIn("358");
  // The code that went in is 1358: entries 1, 3 and 5 of _numPic are squares and entry 8 is the
  // flag. Had the early 7 counted, the code would be 1735, four squares and no flag.
  EXPECT_EQ(Display(), "shapes#square shapes#square shapes#square shapes#flag ");
  EXPECT_EQ(Game()._save_scene[kKeySounds], 4) << "a sound for every key that goes in";
  EXPECT_FALSE(Sees("keypad/close")) << "no leaving while the code is judged";
  stage.Run(0.4f);
  EXPECT_TRUE(Sees("keypad/wrong"));
  EXPECT_TRUE(Sees("keypad"));
  stage.Run(1);
  EXPECT_FALSE(Sees("keypad"));

  // Hidden by hand, so that the last check can tell a new refusal from the first one.
  stage["keypad/wrong"].Hide();
  OpenPad();
  EXPECT_EQ(Display(), "_ _ _ _ ");
  EXPECT_TRUE(Sees("keypad/close"));
  TypeIn("1359");
  stage.Run(0.5f);
  EXPECT_TRUE(Sees("keypad/correct"));
  EXPECT_FALSE(Sees("keypad/wrong"));
}

TEST_F(Keypads, TheStaffPadTakesNoKeyWhileSomethingStandsInFrontOfIt) {
  // The blocking object starts inactive, so the pad opens normally and is blocked only from the
  // moment the test shows it.
  Open(std::string(kStaffPad) + R"(
- name: inFront
  active: false
  with: [s31_lock_cantClick: {_lockManager: /keypad/manager, _updateCantClick: true, _disCanClick: true}]
)");
  OpenPad();
  stage["inFront"].Show();
  stage.Run(0.2f);
  Press("1");
  EXPECT_EQ(Display(), "_ _ _ _ ");
  stage["inFront"].Hide();
  // The same key as before, so the only difference between the two presses is the object that has
  // gone.
  Press("1");
  EXPECT_EQ(Display(), "shapes#square _ _ _ ") << "it gives the keys back as it goes";
}

TEST_F(Keypads, TheFingerprintsOfADrawnCodeAreTheKeysToPressInOrder) {
  // Lock number 0 in place of the default 1: the code is now one of several, and the test has to
  // read it off the prints.
  Open(kStaffPad, "0");
  OpenPad();
  std::string code;
  // Looks at 0 last, after 9, because the codes are written that way: prints on 0, 2, 6 and 7 must
  // give 2670, not 0267.
  for (const char digit : std::string("1234567890")) {
    if (Sees(std::string("keypad/prints/") + digit)) code += digit;
  }
  const std::set<std::string> codes{"1359", "2489", "3490", "1469", "2670"};
  ASSERT_TRUE(codes.contains(code)) << code;
  TypeIn(code);
  stage.Run(0.5f);
  EXPECT_TRUE(Sees("keypad/correct"));
}

TEST_F(Keypads, TheStickWalksTheStaffPadKeysAndAPressesTheChosenOne) {
  Open(kStaffPad);
  UsePad();
  OpenPad();
  EXPECT_TRUE(Sees("keypad/keySelect/1"));
  using enum PadAxis;
  // Each row starts from the key the row before it reached, beginning at 1, so the order matters.
  // A y of 1 is up and -1 is down. The second row pushes up from 2, at the top edge, and stays
  // there; down from either 8 or 7 lands on 0, and left from 0 goes to 9.
  const struct {
    PadAxis axis;
    float value;
    int key;
  } moves[] = {{kLeftX, 1, 2}, {kLeftY, 1, 2},  {kLeftY, -1, 5}, {kLeftY, -1, 8}, {kLeftY, -1, 0},
               {kLeftY, 1, 8}, {kLeftX, -1, 7}, {kLeftY, -1, 0}, {kLeftX, -1, 9}, {kLeftX, 1, 0}};
  for (const auto& [axis, value, key] : moves) {
    Push(axis, value);
    // Checks all ten highlights, so one left lit on the previous key fails as well.
    for (int other = 0; other < 10; ++other)
      EXPECT_EQ(Sees("keypad/keySelect/" + std::to_string(other)), other == key) << "key " << key;
  }
  PressPad(0);
  EXPECT_EQ(Display(), "shapes#disc _ _ _ ");
}

TEST_F(Keypads, TheKeeperTypesTheCodeThatOpensTheStagePadAndKeepsItForTheGame) {
  Open(kStagePad);
  stage["show"].Show();
  std::string typed;
  std::string playing = "idle";
  ASSERT_TRUE(stage.RunUntil(
      [&] {
        const std::string& now = stage["keeper"].Get<Animator>().State();
        // Adds the last character of each new state, so password_7 adds 7, and remembers the state
        // so that it is not added again on the next check. The same digit twice running would be
        // seen once, and a return to idle would add an "e"; either would break the comparison with
        // the saved code.
        if (now != playing) typed += (playing = now).back();
        return Sees("typed");
      },
      10));
  EXPECT_EQ(std::to_string(Game()._save_scene[224]), typed);
  for (const char key : typed) EXPECT_TRUE(Sees(std::string("pressed/") + key));
  EXPECT_FALSE(Sees("show"));

  stage["show"].Show();
  // The object "typed" is still active from the first showing, so waiting for it alone would end
  // at once; "show" going inactive marks the end of the second one.
  ASSERT_TRUE(stage.RunUntil([&] { return Sees("typed") && !Sees("show"); }, 10));
  EXPECT_EQ(std::to_string(Game()._save_scene[224]), typed) << "drawn once in a game";

  OpenPad();
  TypeIn(typed);
  EXPECT_TRUE(Sees("opened"));
}

TEST_F(Keypads, TheStagePadTakesNoFifthKeyAndTriesAgainWhenOpenedAnew) {
  Open(kStagePad);
  Game()._save_scene[224] = 1432;
  OpenPad();
  // The first four keys make 1433, which differs from the saved 1432 in its last digit; the 5
  // comes on top of a full code.
  TypeIn("14335");
  EXPECT_TRUE(Sees("refused"));
  EXPECT_FALSE(Sees("keypad/keys/5/mark")) << "the fifth key did not go in";

  stage["keypad"].Hide();
  OpenPad();
  // Key 3 was part of the refused code, so its mark has to be cleared when the pad is opened anew.
  EXPECT_FALSE(Sees("keypad/keys/3/mark"));
  TypeIn("1432");
  EXPECT_TRUE(Sees("opened"));
}

TEST_F(Keypads, TheStagePadsCloseKeyLeavesItButNotInTheMiddleOfAKey) {
  Open(kStagePad);
  OpenPad();
  const auto press_x = [&] {
    stage["keypad/X"].Tell<PointerListener>([](PointerListener& listener) {
      listener.OnPointerDown({});
      listener.OnPointerUp({});
    });
    stage.Frames();
  };
  // With no wait the key is still going in when the close key is pressed; after the full second
  // below, the same press closes the pad.
  Press("4", 0);
  press_x();
  EXPECT_TRUE(Sees("keypad")) << "a key that is going in holds the pad";
  stage.Run(1);
  press_x();
  EXPECT_FALSE(Sees("keypad"));
  EXPECT_TRUE(Sees("left"));
}

TEST_F(Keypads, ThePadTypesOnTheStagePadAndBLeavesIt) {
  Open(kStagePad);
  Game()._save_scene[224] = 5821;
  UsePad();
  OpenPad();
  EXPECT_TRUE(Sees("keypad/keys/1/light"));
  using enum PadAxis;
  // 5, then 8 below it, then 2 at the top, then 1 beside it.
  for (const auto& [axis, value] : {std::pair{kLeftX, 1.f}, {kLeftY, -1.f}}) Push(axis, value);
  PressPad(0);
  Push(kLeftY, -1);
  PressPad(0);
  // Key 8 was pressed last, so two moves up pass 5 and reach 2.
  for (const auto& [axis, value] : {std::pair{kLeftY, 1.f}, {kLeftY, 1.f}}) Push(axis, value);
  PressPad(0);
  Push(kLeftX, -1);
  PressPad(0);
  EXPECT_TRUE(Sees("opened"));

  // The pad is closed and opened again for a fresh visit, this time left by button 1 without
  // typing.
  stage["opened"].Hide();
  stage["keypad"].Hide();
  OpenPad();
  PressPad(1);
  EXPECT_FALSE(Sees("keypad"));
  EXPECT_TRUE(Sees("left"));
}

TEST_F(Keypads, AStickHeldAgainstTheEdgeOfTheStagePadLeavesItsButtonsWorking) {
  Open(kStagePad);
  Game()._save_scene[224] = 1432;
  UsePad();
  OpenPad();
  // Key 1 is at the top left, so neither left nor up goes anywhere from it.
  for (const PadAxis axis : {PadAxis::kLeftX, PadAxis::kLeftY}) {
    // The stick stays pushed out while the button is pressed, and is centred only afterwards.
    testing_support::Perform(stage, {event::PadMove{axis, axis == PadAxis::kLeftX ? -1.f : 1.f}});
    PressPad(0);
    testing_support::Perform(stage, {event::PadMove{axis, 0}});
    stage.Run(0.3f);
  }
  EXPECT_TRUE(Sees("keypad/keys/1/mark"));
  // The stick is not let go before button 1 here, so leaving must work while it is held too.
  testing_support::Perform(stage, {event::PadMove{PadAxis::kLeftX, -1}});
  PressPad(1);
  EXPECT_FALSE(Sees("keypad"));
}

}  // namespace
