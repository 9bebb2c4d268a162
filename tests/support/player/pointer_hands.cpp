// A mouse, and a phone's finger: both press where a thing is drawn.

#include <map>

#include "engine/graphics/camera.h"
#include "engine/input/keys.h"
#include "engine/ui/picking.h"
#include "support/engine/gestures.h"
#include "support/player/hands.h"
#include "support/player/sight.h"

namespace walkthrough {
namespace {

using namespace engine;

/// More than a dial has faces.
constexpr int kMostTurns = 12;
/// A way shorter than this along an axis does not steer along it.
constexpr float kDeadZone = 0.2f;

class PointerHands : public Hands {
 public:
  void Press(Object& thing) override { Tap(Reach(thing)); }

  void Hold(Object& thing, float seconds) override {
    const Vec2 point = Reach(thing);
    Put(point, true);
    Stage().Run(seconds);
    Put(point, false);
    Stage().Frames(2);
  }

  void UseHint(Object& hint) override { Press(hint); }
  void TurnPage(Object& arrow, int, const std::function<bool()>&) override { Press(arrow); }

  void TurnDial(const std::vector<Object*>&, int, Object& arrow,
                const std::function<bool()>& reads_right) override {
    for (int press = 0; press < kMostTurns && !reads_right(); ++press) {
      Press(arrow);
      // The lock takes no press while it cools down.
      Stage().Run(0.4f);
    }
  }

  void Slide(Object&, Object& knob, Object& track, float fraction) override {
    const Box box = BoxOf(track).value();
    const Vec2 to = LocalToScreen(track, Vec2(glm::mix(box.min.x, box.max.x, fraction), box.Center().y));
    // The knob is only a picture: what takes the press is the slider around it.
    const Vec2 from = LocalToScreen(knob);
    Put(from, true);
    for (int step = 1; step <= 10; ++step) Move(glm::mix(from, to, static_cast<float>(step) / 10));
    Put(to, false);
    Stage().Frames(2);
  }

  void WalkToward(Vec2 world, const std::function<bool()>& there) override {
    Tap(CurrentView().ToScreen(world));
    Stage().RunUntil(there, 12);
  }

  void OpenMenu() override { Press(Stage()["Canvas/menuIcon"]); }
  void OpenBag() override { Press(Stage()["Canvas/bagIcon"]); }
  void SwitchTo(Object& head_icon) override { Press(head_icon); }

 protected:
  /// Puts the pointer down at a screen point, or lifts it there.
  virtual void Put(Vec2 point, bool down) = 0;
  /// Moves it while it is down.
  virtual void Move(Vec2 point) = 0;

  /// Where the thing is drawn, at a point that reaches it. What has no picture of its own is pressed only
  /// where the scene says that the backdrop paints it.
  Vec2 Reach(Object& thing) {
    if (PictureBoxesOf(thing).empty() && !thing.TryGet<Hotspot>())
      Lost(fmt::format("{}: nothing of \"{}\" is drawn to press", Name(), thing.Name()));
    const std::optional<Vec2> point = PressPointOf(thing);
    if (!point)
      Lost(fmt::format("{}: a press where \"{}\" is drawn does not reach it", Name(), thing.Name()));
    return *point;
  }

  void Tap(Vec2 point) {
    Put(point, true);
    Put(point, false);
    Stage().Frames(2);
  }
};

class Mouse : public PointerHands {
 public:
  std::string_view Name() const override { return "mouse"; }

  /// The keyboard's W, A, S and D walk, W jumps too, and Space goes or shoots.
  void HoldControl(Object& key, bool down) override {
    const std::string& name = key.Name();
    const int code = name == "right"                  ? 'd'
                     : name == "left"                 ? 'a'
                     : name == "jump" || name == "up" ? 'w'
                     : name == "down"                 ? 's'
                     : name == "ok"                   ? key::kSpace
                                                      : 0;
    if (code == 0) Lost(fmt::format("mouse: no key of the keyboard stands for \"{}\"", name));
    testing_support::Perform(Stage(), {event::Key{code, down}});
  }

  /// The other hand is on the keyboard's arrows.
  void Steer(Object&, Vec2 way) override {
    testing_support::Perform(
        Stage(), {event::Key{key::kRight, way.x > kDeadZone}, event::Key{key::kLeft, way.x < -kDeadZone},
                  event::Key{key::kUp, way.y > kDeadZone}, event::Key{key::kDown, way.y < -kDeadZone}});
  }

 private:
  void Put(Vec2 point, bool down) override {
    testing_support::Perform(Stage(), {event::MouseMove{point}, event::MouseButton{0, down}});
  }
  void Move(Vec2 point) override { testing_support::Perform(Stage(), {event::MouseMove{point}}); }
};

class Touch : public PointerHands {
 public:
  std::string_view Name() const override { return "touch"; }
  void Prepare(Environment& environment) override { environment.platform = Platform::kAndroid; }

  /// A finger to each key, the first one steering and pressing.
  void HoldControl(Object& key, bool down) override {
    auto finger = fingers_.find(&key);
    if (finger == fingers_.end())
      finger = fingers_.emplace(&key, static_cast<int>(fingers_.size()) + 1).first;
    testing_support::Perform(Stage(), {event::Touch{finger->second, Reach(key), down}});
  }

  /// The finger stays on the wheel and slides the way to go, and is lifted to stop.
  void Steer(Object& wheel, Vec2 way) override {
    const Vec2 centre = CurrentView().ToScreen(wheel.Position());
    if (glm::length(way) < kDeadZone) {
      if (steering_) Put(centre, false);
      steering_ = false;
      return;
    }
    if (!steering_) Put(centre, true);
    steering_ = true;
    Move(centre + glm::normalize(way) * 100.f);
  }

 private:
  void Put(Vec2 point, bool down) override {
    testing_support::Perform(Stage(), {event::Touch{0, point, down}});
  }
  void Move(Vec2 point) override { testing_support::Perform(Stage(), {event::Touch{0, point, true}}); }

  bool steering_ = false;
  std::map<const Object*, int> fingers_;
};

}  // namespace

std::unique_ptr<Hands> MakeMouse() { return std::make_unique<Mouse>(); }
std::unique_ptr<Hands> MakeTouch() { return std::make_unique<Touch>(); }

}  // namespace walkthrough
