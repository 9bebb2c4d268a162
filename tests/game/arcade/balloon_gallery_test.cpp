// The balloon gallery's own rules, played in its scene: how often a shot can be fired, what counts as a hit,
// and what leaving it with or without corks left shows.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/pointer_listener.h"
#include "game/playing.h"
#include "game/puzzles/dial_lock.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;

constexpr std::string_view kGame = "scene/gallery/game/";

// Starts each test in scene "28" with the gallery open. Shots are sent straight to the listener of
// the shot key, so the tests set the length of a press themselves and need no pointer position.
struct BalloonGallery : Playing {
  void SetUp() override {
    StartInGameScene("28");
    Open();
  }

  void Open() {
    stage["scene/gallery"].Show();
    stage.Run(0.5f);
  }

  Object& At(std::string_view path) { return stage[std::string(kGame) + std::string(path)]; }
  // Counts the cork icons still shown. A new round starts with five.
  int CorksLeft() { return testing_support::ShownChildren(At("icons")); }

  void HoldShot(float seconds) {
    At("shot").Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerDown({}); });
    stage.Run(seconds);
    At("shot").Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerUp({}); });
  }

  void PressPadA() {
    Shared<Input>().Inject(event::PadButton{0, true});
    stage.Frames();
    Shared<Input>().Inject(event::PadButton{0, false});
    stage.Frames();
  }

  // The stick is pushed and then centred again, so that it does not go on moving the aim during
  // the test.
  void TakeUpPad() {
    Shared<Input>().Inject(event::PadAdded{});
    Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, -1});
    stage.Frames();
    Shared<Input>().Inject(event::PadMove{PadAxis::kLeftY, 0});
    stage.Frames();
    Game()._controlType = state::kPad;
  }

  /// The code that the balloons show, read in the order of either of the gallery's two layouts.
  std::string CodeShown() {
    const auto digit = [&](int balloon) -> std::string {
      const Object& picture = At(fmt::format("balloons/{}/body/digit", balloon));
      // The digit is what follows the prefix in the picture's name, so "28_gallery#d7" gives "7".
      // std::size counts the literal's closing null, hence the minus one.
      return picture.IsActive()
                 ? picture.Get<SpriteRenderer>().sprite.Name().substr(std::size("28_gallery#d") - 1)
                 : "";
    };
    // A hidden digit adds nothing, so the layout that is not in use comes out shorter than four
    // and is passed over. If neither is complete, the result is empty.
    for (const std::array<int, 4> layout : {std::array{4, 17, 13, 0}, std::array{6, 14, 2, 8}}) {
      std::string code;
      for (const int balloon : layout) code += digit(balloon);
      if (code.size() == 4) return code;
    }
    return "";
  }
};

TEST_F(BalloonGallery, AHeldShotFiresAgainOnlyAfterEachCycleOfAShotAndItsReload) {
  At("aim").MoveTo(Vec2(-5, -1));
  // Counting from this first shot, the next can come at 1.1 s. The second hold ends at about 1.05
  // s and fires nothing. The third lasts until about 3.05 s and takes in the shots at 1.1 and 2.2
  // s, which leaves two corks of five.
  HoldShot(0.1f);
  stage.Run(0.05f);
  EXPECT_EQ(CorksLeft(), 4);
  HoldShot(0.9f);
  EXPECT_EQ(CorksLeft(), 4) << "still reloading";
  HoldShot(2);
  EXPECT_EQ(CorksLeft(), 2) << "one shot in each 1.1 s that it was held";
}

TEST_F(BalloonGallery, APadPressDuringTheCycleIsLostAndNotKeptForLater) {
  TakeUpPad();
  PressPadA();
  stage.Run(0.15f);
  ASSERT_EQ(CorksLeft(), 4);
  stage.Run(0.4f);
  // This press falls about 0.55 s into the cycle. The 1.5 s after it outlast the reload, so a
  // press kept for later would have used a cork by then.
  PressPadA();
  stage.Run(1.5f);
  EXPECT_EQ(CorksLeft(), 4);
  PressPadA();
  stage.Run(0.15f);
  EXPECT_EQ(CorksLeft(), 3);
}

TEST_F(BalloonGallery, OnlyABalloonsOwnColliderUnderTheAimIsAHit) {
  struct Row {
    const char* aimed_at;
    Vec2 where;
    bool bursts;
  };
  const Vec2 balloon = At("balloons/7/ballonCollider").Position();
  // The key has a place on the screen that can be aimed at like a balloon, but hitting it must
  // count as a miss.
  const Vec2 key = At("up").Position();
  for (const auto& [aimed_at, where, bursts] :
       {Row{"a balloon", balloon, true}, Row{"a key of the gun", key, false},
        Row{"the wall", Vec2(-5, -1), false}}) {
    SCOPED_TRACE(aimed_at);
    At("aim").MoveTo(where);
    const int corks = CorksLeft();
    HoldShot(0.05f);
    stage.Run(0.1f);
    ASSERT_EQ(CorksLeft(), corks - 1);
    EXPECT_EQ(At("balloons/7").Get<Animator>().State() == "blast", bursts);
    int flying = testing_support::ShownChildren(At("corks"));
    EXPECT_EQ(flying, bursts ? 0 : 1) << "a cork that misses falls";
    // The wait lets the reload finish, or the next row's shot would be lost. Playing "float"
    // clears the "blast" state, which would otherwise look like a hit in the rows that follow.
    stage.Run(1.1f);
    At("balloons/7").Get<Animator>().Play("float");
  }
}

TEST_F(BalloonGallery, LeavingWithCorksLeftEndsNoRoundAndComingBackGivesANewOne) {
  const auto code = [&] {
    return std::to_string(stage["scene/caseLock/lock"].Get<puzzles::s6_safeCase>()._correctCode);
  };
  EXPECT_EQ(CodeShown().size(), 4);
  EXPECT_EQ(code(), CodeShown()) << "the balloons tell the case's number";
  At("aim").MoveTo(Vec2(-5, -1));
  // One cork is spent and four are left, so hiding the gallery must not end the round. Coming back
  // refills the corks and must keep the case's number equal to the one on the balloons.
  HoldShot(0.1f);
  stage.Run(1.1f);
  stage["scene/gallery"].Hide();
  stage.Frames();
  EXPECT_FALSE(Sees("scene/roundOver"));

  Open();
  EXPECT_EQ(CorksLeft(), 5);
  EXPECT_EQ(code(), CodeShown());
  // Shots come at 0, 1.1, 2.2, 3.3 and 4.4 s, so 5.6 s of holding use up all five corks.
  HoldShot(5.6f);
  ASSERT_EQ(CorksLeft(), 0);
  stage.Run(1);
  EXPECT_TRUE(Sees(std::string(kGame) + "done"));
  stage["scene/gallery"].Hide();
  stage.Frames();
  EXPECT_TRUE(Sees("scene/roundOver")) << "with no corks left the round is over";
}

}  // namespace
