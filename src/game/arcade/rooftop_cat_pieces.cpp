// The pieces of the cabinet's cat game that report to it: its keys on the screen, the cat's sensor, the
// hazards, the traps' triggers, the cannon and the step up.

#include "engine/audio/audio_source.h"
#include "game/arcade/rooftop_cat.h"

namespace arcade {
namespace {

/// "left" and "right" are held; "jump" and "exit" act on the press.
struct s56_gameButton : ButtonOf<s56_gameManager> {
  s56_gameButton() : ButtonOf(Look::Skin()) {}

  bool Accepts() const override { return Manager()._canClick && Manager()._catCanMove; }
  void OnPress() override {
    PlaySound(Self());
    Hold(true);
    if (_name == "jump") Manager()._jump();
    if (_name == "exit") Manager()._exit();
  }
  void OnRelease() override { Hold(false); }
  void Hold(bool held) const { HoldWay(Manager()._moveLeft, Manager()._moveRight, held); }
};

/// Tells the game when the cat meets a "floor", an "edge" or the "end".
struct s56_game_catCollider : Component, ContactListener {
  Ref<s56_gameManager> _manager;
  FIELDS(_manager)

  void OnTriggerEnter(Collider& other) override {
    s56_gameManager& game = *_manager;
    if (IsNamed(other, "floor")) {
      game._catOnGround = true;
      VelocityOf(game._cat) = Vec2(0);
    } else if (IsNamed(other, "edge") && game._catCanMove) {
      game.SayWhy("edge");
      game.Start(&s56_gameManager::_IE_reStart);
      PlaySound(*game._sound_dead);
    } else if (IsNamed(other, "end") && game._catCanMove) {
      game.Start(&s56_gameManager::_IE_end);
    }
  }
};

/// A hazard, which the game names when it hurts the cat.
struct s56_game_hurtCollider : Component, ContactListener {
  Ref<s56_gameManager> _gameManager;
  std::string _what;
  FIELDS(_gameManager, _what)

  void OnTriggerEnter(Collider& other) override {
    if (!IsNamed(other, "catBody") || !_gameManager->_catCanMove) return;
    _gameManager->SayWhy(_what);
    _gameManager->Start(&s56_gameManager::_IE_catHurt);
  }
};

/// Springs a trap.
struct s56_game_triggerCollider : Component, ContactListener {
  Ref<Animator> _object;
  FIELDS(_object)

  void OnTriggerEnter(Collider& other) override {
    if (IsNamed(other, "catBody")) _object->Play("1");
  }
};

/// Fires a shell each time it is shown, the way that `_scale` faces.
struct s56_game_cannonShot : Component {
  /// The pool of shells.
  Link _bullet;
  Link _scale;
  FIELDS(_bullet, _scale)
  Link _bulletObject;

  void OnActivate() override {
    Object* shell = FirstInactiveChild(*_bullet);
    if (!shell) return;
    _bulletObject = shell;
    shell->Show();
    shell->MoveTo(Self().Position());
    VelocityOf(_bulletObject) = {_scale->LocalScale().x * -2, 0};
  }
};

/// Brings the cat to its own height as he comes out of its trigger.
struct s56_game_platformCollider : Component, ContactListener {
  void OnTriggerExit(Collider& other) override {
    if (IsNamed(other, "s56_cat")) other.Self().MoveTo({other.Self().Position().x, Self().Position().y});
  }
};

COMPONENTS(s56_gameButton, s56_game_catCollider, s56_game_hurtCollider, s56_game_triggerCollider,
           s56_game_cannonShot, s56_game_platformCollider)

}  // namespace
}  // namespace arcade
