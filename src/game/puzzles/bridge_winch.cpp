#include <cmath>

#include "game/puzzles/button.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

constexpr float kLeftStop = -60, kRightStop = 40;
constexpr float kCrankRatio = 5;
/// How far a press turns the dial before it winds on while held.
constexpr int kClickDegrees = 4;

/// From -180 to 180.
float Signed(float degrees) { return std::remainder(degrees, 360.f); }

/// Turns the dial one degree to the right (1) or the left (-1), unless it is at that stop, and sounds while
/// it turns.
void Wind(Object& dial, Object& crank, Object& sound, int side) {
  const float angle = Signed(dial.LocalAngle());
  const bool turns = (side > 0 && angle < kRightStop) || (side < 0 && angle > kLeftStop);
  sound.SetShown(turns);
  if (!turns) return;
  dial.Turn(static_cast<float>(side));
  crank.Turn(static_cast<float>(side) * kCrankRatio);
}

/// Winds for as long as it is held. The one named "close" hides `_manager`.
struct s51_machineButton : Pressable {
  /// The dial and the crank.
  Link _rotation, _switch;
  Link _sound, _manager;
  FIELDS(_rotation, _switch, _sound, _manager)

  void OnPress() override {
    // A click alone is a notch that counts: a third of the green.
    if (_name != "close") {
      for (int degree = 1; degree < kClickDegrees; ++degree)
        Wind(*_rotation, *_switch, *_sound, StepX(Points()));
    }
    Repeat();
  }
  void OnRelease() override { HideIfSet(_sound); }

  void OnRepeat() override {
    if (_name == "close") {
      _manager->Hide();
    } else {
      Wind(*_rotation, *_switch, *_sound, StepX(Points()));
    }
  }
};

/// Winds by the stick.
struct s51_machineHandle : Puzzle {
  Link _rotation, _switch, _sound;
  FIELDS(_rotation, _switch, _sound)

  void OnPad() override {
    Wind(*_rotation, *_switch, *_sound, PushedX(0.2f));
    if (Pressed(PadButton::kB)) Self().Hide();
  }
};

/// On the dial: keeps its angle in the world state.
struct s51_machineRotate : Component {
  void Check() const override { CheckWrites({cell::kDialAngle, cell::kDialInTheGreen}); }
  void OnActivate() override {
    if (!GameManager::_instance()) return;
    Self().SetLocalAngle(static_cast<float>(Game()._save_scene[cell::kDialAngle]));
    Start(&s51_machineRotate::_IE);
  }

  Routine _IE() {
    co_await Seconds(0.2f);
    while (true) {
      const float angle = Self().LocalAngle();
      Game()._save_scene[cell::kDialAngle] = static_cast<int>(std::lround(angle));
      Game()._save_scene[cell::kDialInTheGreen] = angle > 33 && angle < 45;
      co_await Seconds(0.1f);
    }
  }
};

/// The needle on the winch's little dial out in the scene, which shows what the close-up's dial shows. That
/// dial is drawn mirrored, so its angle is turned the other way here.
struct s51_dialNeedle : Component {
  void OnActivate() override { OnFrame(); }
  void OnFrame() override {
    if (!GameManager::_instance()) return;
    Self().SetLocalAngle(-Signed(static_cast<float>(Game()._save_scene[cell::kDialAngle])));
  }
};

/// Swings the bridge after the dial. Its layers are plans that lie flat under flattened parents, so that
/// turning them looks like a swing seen from the side.
struct swingBridge : Component {
  std::vector<Link> _layers;
  /// Ride on a layer, and are turned back so that they keep standing.
  std::vector<Link> _posts;
  FIELDS(_layers, _posts)

  void OnActivate() override { Swing(Target()); }
  void OnFrame() override { Swing(glm::mix(angle_, Target(), std::min(1.f, 5 * Time().delta))); }

 private:
  static float Target() {
    const SceneCells& cells = Game()._save_scene;
    return cells[cell::kBridgeLocked] == 1
               ? 0
               : 1.3f * (kRightStop - Signed(static_cast<float>(cells[cell::kDialAngle])));
  }

  void Swing(float angle) {
    angle_ = angle;
    for (const Link& layer : _layers) layer->SetLocalAngle(angle);
    for (const Link& post : _posts) post->SetLocalAngle(-angle);
  }

  float angle_ = 0;
};

COMPONENTS(s51_machineButton, s51_machineHandle, s51_machineRotate, s51_dialNeedle, swingBridge)

}  // namespace
}  // namespace puzzles
