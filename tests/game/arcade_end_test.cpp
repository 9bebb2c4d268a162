// The end of the Arcade, each case a new game in its room, played with the mouse and the keyboard: the key
// cutter's other picture, the pad in its grid, and the duel lost until Bill offers to let the boy through;
// then the duel won with the pad's stick alone. The walkthrough plays the key and the won duel.

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/physics/body.h"
#include "played_scene.h"
#include "support/player/board_keys.h"

namespace {

using namespace engine;
using namespace state;
using testing_support::BoardKey;
using testing_support::BoardKeyTime;

struct ArcadeEnd : testing_support::PlayedScene {
  using PlayedScene::PlayedScene;

  /// Presses the machine's keys.
  void Cut(std::string_view keys) {
    for (const char key : keys) Click("scene/grid/button/" + BoardKey(key), BoardKeyTime(key));
  }

  int Tiles() { return testing_support::ShownChildren(stage["scene/grid/tiles"]); }
};

TEST_F(ArcadeEnd, AnotherPictureGivesTheCharmOnce) {
  Arrive("33");
  // The fourth picture of the poster: a cup on a stem.
  constexpr std::string_view kCup = "ODODODOOOOOODDDRROOROOULLLOOO";
  Use("machine");
  Cut(kCup);
  ASSERT_TRUE(stage.RunUntil([] { return Game()._save_items[32] == kInBag; }, 5));
  EXPECT_TRUE(IsFreeIn("33"));

  Use("machine");
  Cut(kCup);
  EXPECT_TRUE(stage.RunUntil([&] { return stage["scene/sameCharm"].IsShown(); }, 5));
  EXPECT_TRUE(IsFreeIn("33"));
  EXPECT_EQ(Game()._save_items[31], kNotFound);
}

/// Holds down the arrow keys that point from one place towards another.
void SteerTowards(Vec2 from, Vec2 to) {
  Input& input = Shared<Input>();
  const Vec2 way = to - from;
  input.Inject(event::Key{key::kRight, way.x > 0.2f});
  input.Inject(event::Key{key::kLeft, way.x < -0.2f});
  input.Inject(event::Key{key::kUp, way.y > 0.2f});
  input.Inject(event::Key{key::kDown, way.y < -0.2f});
}

TEST_F(ArcadeEnd, AfterTheThirdDefeatBillOffersToLetTheBoyThroughAnyway) {
  Arrive("34_2");
  Use("challenge");
  Object& car = stage["scene/car"];
  Object& offer = stage["scene/offer/skip"];
  // Turned to face away from Bill, the boy shows him his tail.
  const auto lose_until_offered = [&] {
    return stage.RunUntil(
        [&] {
          SteerTowards({0, 0}, {car.LocalScale().x > 0 ? 1.f : 0.f, 0});
          return offer.IsShown();
        },
        200);
  };
  ASSERT_TRUE(lose_until_offered());
  SteerTowards({0, 0}, {0, 0});
  EXPECT_EQ(Game()._save_scene[307], 9);
  EXPECT_EQ(Game()._save_scene[120], 0);

  Click("scene/offer/skip/again");
  EXPECT_FALSE(offer.IsShown());
  ASSERT_TRUE(lose_until_offered()) << "every defeat from now on brings the offer";
  SteerTowards({0, 0}, {0, 0});
  EXPECT_EQ(Game()._save_scene[307], 12);

  Click("scene/offer/skip/through");
  ASSERT_TRUE(IsFreeIn("34_2"));
  EXPECT_EQ(Game()._save_scene[120], 1);
  EXPECT_EQ(Game()._save_scene[306], 0) << "skipping is no win";
  EXPECT_FALSE(stage["scene/duel"].IsShown());
}

// The cars sort by depth with the people on the floor, and whoever drives one sits down in it.
TEST_F(ArcadeEnd, TheCarsSortByDepthWithTheBoyAndHoldTheirDrivers) {
  Arrive("34_2");
  Object& boy = *Game()._boy;
  const auto order = [](const Object& figure) { return figure.Get<SpriteRenderer>().order; };
  const Object& boy_figure = boy.Child("scale/body");
  const Object& car = stage["scene/car/body/car"];
  const Object& boss_car = stage["scene/bossCar/body/bossCar"];
  for (const auto& [at, in_front] : {std::pair{Vec2(-4, -2.8f), true}, std::pair{Vec2(-4, -1), false}}) {
    boy.SetPosition(Vec3(at, 0));
    stage.Run(0.2f);
    EXPECT_EQ(order(boy_figure) > order(boss_car), in_front) << "the boy at " << at.y;
  }
  boy.SetPosition({-6.2f, -3.3f, 0});
  stage.Run(0.2f);

  Use("challenge");
  ASSERT_TRUE(stage.RunUntil([&] { return &boy.Parent() == &stage["scene/car/body/seat"]; }, 15));
  stage.Run(1);
  EXPECT_LE(order(boy_figure), order(car)) << "the boy sits in his car";
  const Object& bill = stage["scene/bossCar/body/boss/billDriving"];
  ASSERT_TRUE(bill.IsShown());
  EXPECT_LE(order(bill.Child(0)), order(boss_car)) << "and Bill in his";
}

TEST_F(ArcadeEnd, TheGridIsPlayedAndLeftByThePadToo) {
  Arrive("33");
  Use("machine");
  Input& input = Shared<Input>();
  const auto press = [&](int button) {
    input.Inject(event::PadButton{button, true});
    stage.Run(0.1f);
    input.Inject(event::PadButton{button, false});
    stage.Run(1);
  };
  input.Inject(event::PadAdded{});
  input.Inject(event::PadMove{PadAxis::kLeftY, -1});
  stage.Run(0.3f);
  input.Inject(event::PadMove{PadAxis::kLeftY, 0});
  stage.Run(0.3f);
  ASSERT_TRUE(Game().UsesPad());
  press(0);
  EXPECT_EQ(Tiles(), 1);
  EXPECT_TRUE(stage["scene/grid/tiles/17"].IsShown())
      << "held for more than one cool-down, the stick moves twice";
  press(1);
  EXPECT_FALSE(stage["scene/grid"].IsShown());
  EXPECT_TRUE(IsFreeIn("33"));
}

/// Where the boy drives to come at Bill's tail: out of the line of his charge first, when he stands in it.
Vec2 WayRoundBill(const Object& car, const Object& boss) {
  const Vec2 boss_at = boss.Position(), car_at = car.Position();
  const float behind = boss.LocalScale().x < 0 ? -1 : 1;  // he faces away from his tail
  const bool in_his_way = std::abs(car_at.y - boss_at.y) < 1.2f && (car_at.x - boss_at.x) * -behind > 0;
  const Vec2 to =
      in_his_way ? Vec2(car_at.x, boss_at.y > -2 ? -3.8f : -0.4f) : boss_at + Vec2(behind * 2.4f, 0);
  return to - car_at;
}

/// The stick pushed to its rim along each axis there is more than a little way to go.
void TiltStick(Vec2 way) {
  const auto tilt = [](float along) { return static_cast<float>((along > 0.2f) - (along < -0.2f)); };
  Input& input = Shared<Input>();
  input.Inject(event::PadMove{PadAxis::kLeftX, tilt(way.x)});
  input.Inject(event::PadMove{PadAxis::kLeftY, tilt(way.y)});
}

TEST_F(ArcadeEnd, ThePadDrivesAsFastAsTheKeysAndBeatsBillByTheStickAlone) {
  Arrive("34_2");
  Use("challenge");
  Input& input = Shared<Input>();
  input.Inject(event::PadAdded{});
  input.Inject(event::PadMove{PadAxis::kLeftY, -1});
  stage.Run(0.3f);
  input.Inject(event::PadMove{PadAxis::kLeftY, 0});
  ASSERT_TRUE(Game().UsesPad());
  ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/duel"].IsShown(); }, 15));
  stage.Run(10);  // the opening, read to its end, and the first second of the charge

  // Into a corner, the stick is the two arrow keys of that corner held together.
  Body& car = stage["scene/car"].Get<Body>();
  TiltStick({-1, 1});
  stage.Run(0.1f);
  const Vec2 by_pad = car.velocity;
  TiltStick({0, 0});
  SteerTowards({0, 0}, {-1, 1});
  stage.Run(0.1f);
  SteerTowards({0, 0}, {0, 0});
  EXPECT_EQ(by_pad, car.velocity);
  EXPECT_GT(glm::length(by_pad), 6) << "faster than Bill's charge";

  Object& offer = stage["scene/offer/skip"];
  ASSERT_TRUE(stage.RunUntil(
      [&] {
        TiltStick(WayRoundBill(stage["scene/car"], stage["scene/bossCar"]));
        return Game()._save_scene[120] == 1 || offer.IsShown();
      },
      120));
  TiltStick({0, 0});
  EXPECT_EQ(Game()._save_scene[306], 1) << "won, not let through";
  EXPECT_FALSE(offer.IsShown());
  EXPECT_TRUE(IsFreeIn("34_2"));
  EXPECT_FALSE(stage["scene/duel"].IsShown());
}

/// On a phone the same duel is steered by dragging the wheel on the screen.
struct ArcadeEndOnAPhone : ArcadeEnd {
  ArcadeEndOnAPhone()
      : ArcadeEnd([](Environment& environment) { environment.platform = Platform::kAndroid; }) {}
};

TEST_F(ArcadeEndOnAPhone, TheWheelSteersAtFullSpeedAndItsKnobStaysInReach) {
  Arrive("34_2");
  Use("challenge");
  Object& wheel = stage["scene/duel/s34_2_gameManager/rocker"];
  ASSERT_TRUE(stage.RunUntil([&] { return wheel.IsShown(); }, 15));
  stage.Run(11);  // the opening, read to its end, and the first second of the charge

  const Vec2 centre = CurrentView().ToScreen(wheel.Position());
  Input& input = Shared<Input>();
  input.Inject(event::Touch{0, centre, true});
  stage.Run(0.1f);
  input.Inject(event::Touch{0, centre + Vec2(0, 400), true});
  stage.Run(0.3f);
  const Vec2 velocity = stage["scene/car"].Get<Body>().velocity;
  EXPECT_NEAR(velocity.x, 0, 0.01f);
  EXPECT_NEAR(velocity.y, 4.5f, 0.01f) << "any drag is full speed";
  EXPECT_NEAR(Distance(CurrentView().ToScreen(wheel.Child("ball").Position()), centre), 140, 1);

  input.Inject(event::Touch{0, centre + Vec2(0, 400), false});
  stage.Run(0.1f);
  EXPECT_LT(Distance(CurrentView().ToScreen(wheel.Child("ball").Position()), centre), 1);
}

}  // namespace
