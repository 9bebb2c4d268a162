// The model shop's tin railway: ten junctions that the player turns, a board that shows how each is set, and
// the train that runs the route and backs home from the first junction that is set wrong.

#include <array>

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/puzzles/button.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

constexpr int kJunctions = 10;
constexpr int kSettings = 4;
constexpr int kExit = 11;
constexpr float kArrived = 0.1f;
constexpr float kSteerEvery = 0.05f;

/// The settings of a junction that carry the train on, one bit for each.
constexpr int Accepts(std::initializer_list<int> settings) {
  int bits = 0;
  for (const int setting : settings) bits |= 1 << setting;
  return bits;
}

/// What the train looks like on a leg: an animator state and a facing, either of which may stay as it was.
struct Pose {
  const char* state = nullptr;
  int facing = 0;
};

struct Leg {
  int accepts = 0;
  Pose pose;
};

/// Heading for waypoint k, the train crosses junction k, which lies ahead of waypoint k - 1.
constexpr std::array<Leg, kJunctions> kLegs{{
    {Accepts({0, 2}), {"1"}},
    {Accepts({0, 2}), {}},
    {Accepts({0}), {}},
    {Accepts({1, 3}), {"2", -1}},
    {Accepts({3}), {}},
    {Accepts({2}), {nullptr, 1}},
    {Accepts({0}), {"1", -1}},
    {Accepts({1}), {"2", 1}},
    {Accepts({3}), {nullptr, -1}},
    {Accepts({1}), {"2", 1}},
}};

/// Backing towards waypoint k, the train runs in the pose of the leg that leaves it, engine first.
constexpr std::array<Pose, kJunctions> kBackPoses{{
    {},
    {"2", 1},
    {"2", 1},
    {"1", -1},
    {"1", -1},
    {"1", 1},
    {"2", -1},
    {"1", 1},
    {"1", -1},
    {},
}};

int& Junction(int number) {
  if (number < 1 || number > kJunctions) throw SceneError("there is no junction {}", number);
  return Game()._save_scene[cell::kFirstJunction + number - 1];
}

/// One press of a junction's switch: each time it is shown, the junction named by its parent turns on.
struct s10_rail : Component {
  int _num = 0;
  FIELDS(_num)

  void OnActivate() override {
    _num = NumberIn(Self().Parent());
    int& setting = Junction(_num);
    setting = Wrap(setting + 1, kSettings);
  }
};

/// The board of junctions: child i shows junction i + 1, by showing the child that its setting numbers.
struct s10_railCarManager : Component {
  void Check() const override { CheckChildCount(Self(), kJunctions, "junctions"); }

  void OnActivate() override {
    _v();
    Start(&s10_railCarManager::_IE);
  }

  void _v() const {
    if (!GameManager::_instance()) return;
    for (int i = 0; i < kJunctions; ++i) ShowOnlyChild(Self().Child(i), Junction(i + 1));
  }

  Routine _IE() {
    while (true) {
      co_await Seconds(0.1f);
      _v();
    }
  }
};

/// One run of the train, from the signal at the start. Shown again, it runs again.
struct s10_railCar : Component {
  /// A body and an animator; its child 0 is the engine, which faces by its x scale.
  Link _railCar;
  std::vector<Link> _position;
  Link _trafficLight, _mask2, _successShow;
  FIELDS(_railCar, _position, _trafficLight, _mask2, _successShow)

  Vec2 _v2{0};
  int _nowRailNum = 0;
  float _speed = 1.5f;

  void OnActivate() override {
    _nowRailNum = 0;
    _speed = 1.5f;
    Start(&s10_railCar::_IE);
  }

  // A run cut short by closing the table would leave the train where it stood, to set off from there next
  // time.
  void OnDeactivate() override {
    if (_railCar && _railCar->IsShown()) ParkAtStart();
  }

  void Check() const override {
    if (_position.size() != kExit + 1) throw SceneError("the route needs {} waypoints", kExit + 1);
  }

  Routine _IE() {
    _trafficLight->Show();
    co_await Seconds(2);
    _trafficLight->Hide();
    Animate(*_railCar, "1", -1);
    co_await Seconds(0.1f);
    for (int k = 1; k <= kJunctions; ++k) {
      const Leg& leg = kLegs[k - 1];
      if ((leg.accepts >> Junction(k) & 1) == 0) {
        co_await BackHome();
        co_return;
      }
      _nowRailNum = k;
      if (k == 1) _railCar->Child(1).SetLocalScale(Vec3(1));
      Strike(leg.pose);
      co_await Steer();
    }
    _mask2->Show();
    Car().velocity = Heading(*_position.at(kExit)) * _speed;
    Face(-1);
    co_await Seconds(0.5f);
    _successShow->Show();
    _railCar->Hide();
    Self().Hide();
  }

 private:
  Body& Car() const { return _railCar->Get<Body>(); }

  Vec2 Heading(const Object& waypoint) {
    _v2 = Vec2(waypoint.Position()) - Vec2(_railCar->Position());
    return glm::length(_v2) < 0.00001f ? Vec2(0) : glm::normalize(_v2);
  }

  /// Drives to the waypoint `_nowRailNum`, and leaves the train running on as it arrives.
  Routine Steer() {
    const Object& target = *_position.at(_nowRailNum);
    Heading(target);
    while (glm::length(_v2) > kArrived) {
      co_await Seconds(kSteerEvery);
      const Vec2 heading = Heading(target);
      Car().velocity = heading * _speed;
    }
  }

  Routine BackHome() {
    Car().velocity = Vec2(0);
    co_await Seconds(0.5f);
    while (true) {
      co_await Seconds(0.1f);
      for (int legs = kJunctions - _nowRailNum; legs > 0; --legs) {
        co_await Steer();
        if (_nowRailNum == 0) {
          ParkAtStart();
          Self().Hide();
          co_return;
        }
        --_nowRailNum;
        Strike(kBackPoses.at(_nowRailNum));
      }
    }
  }

  void ParkAtStart() {
    Animate(*_railCar, "0", -1);
    Face(1);
    Car().velocity = Vec2(0);
    _railCar->MoveTo(Vec2(_position.at(0)->Position()));
  }

  void Strike(const Pose& pose) {
    if (pose.state) Animate(*_railCar, pose.state, -1);
    if (pose.facing != 0) Face(pose.facing);
  }

  void Face(int facing) { _railCar->Child(0).SetLocalScale(Vec3(facing, 1, 1)); }
};

COMPONENTS(s10_rail, s10_railCarManager, s10_railCar)

}  // namespace
}  // namespace puzzles
