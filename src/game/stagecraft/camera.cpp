#include "game/stagecraft/stagecraft.h"

namespace stagecraft {
namespace {

/// Closes a share of the gap between the main camera and an object, every frame.
struct cameraFollowObject : Component {
  Link _object;
  float _followSpeed = 0.1f;
  Link _camera;
  FIELDS(_object, _followSpeed, _camera)

  void OnActivate() override { _camera = Game()._mainCamera; }
  void OnFrame() override {
    _camera->MoveTo(glm::mix(_camera->Position(), _object->Position(), _followSpeed));
  }
};

struct cameraPosition : Component {
  Link _object, _camera;
  FIELDS(_object, _camera)

  void OnActivate() override {
    _camera = GameManager::_instance() ? Game()._mainCamera : nullptr;
    if (_camera) _camera->MoveTo(_object->Position());
  }
};

/// Shakes the main camera about the origin; the last two cycles at half strength.
struct cameraShock : Component {
  float _shockPower = 0;
  int _count = 0;
  FIELDS(_shockPower, _count)

  void OnActivate() override { Start(&cameraShock::_IE); }

  // A shake that is cut short must not leave the picture askew.
  void OnDeactivate() override {
    if (std::exchange(shaking_, false)) Game()._mainCamera->MoveTo(Vec2(0));
  }

  Routine _IE() {
    static const std::array<Vec2, 5> kCycle{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}, {0, 0}}};
    shaking_ = true;
    float power = _shockPower;
    for (int cycles = _count; cycles > 0; --cycles) {
      if (cycles == 2) power = _shockPower * 0.5f;
      for (const Vec2 corner : kCycle) {
        Game()._mainCamera->MoveTo(corner * power);
        co_await Seconds(0.03f);
      }
    }
    shaking_ = false;
  }

 private:
  bool shaking_ = false;
};

/// Rumbles the pad.
struct gamepadVibrate : Component {
  float _low = 0, _high = 0, _time = 0;
  FIELDS(_low, _high, _time)

  void OnActivate() override { Game()._GamepadVibrate(_low, _high, _time); }
};

COMPONENTS(cameraFollowObject, cameraPosition, cameraShock, gamepadVibrate)

}  // namespace
}  // namespace stagecraft
