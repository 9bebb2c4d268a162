// The pieces of the keeper's maze game that report to it: its buttons, the bullets, what the figure runs
// into, and the drawing order of the figures.

#include "engine/physics/physics.h"
#include "game/arcade/maze.h"
#include "game/puzzles/button.h"
#include "game/state/auto_layer.h"

namespace arcade {
namespace {

/// Something that reports to the game.
template <class Base>
struct MazePiece : Base {
  using Base::Base;

  /// May be left out when the game is on an object above.
  Ref<s88_gameManager> _gameManager;
  FIELDS(_gameManager)

  s88_gameManager& Maze() const {
    s88_gameManager* found =
        _gameManager ? _gameManager.get() : this->Self().template TryGetAbove<s88_gameManager>();
    if (!found) throw SceneError("no _gameManager, and no s88_gameManager above");
    return *found;
  }

  void Check() const override { Maze(); }
};

/// One of the four arrows, "ok" or "close". It clicks even while the game takes no input.
struct s88_gameButton : MazePiece<Pressable> {
  s88_gameButton() : MazePiece(Look::Skin()) {}

  void OnPress() override {
    PlaySound(Self());
    s88_gameManager& maze = Maze();
    if (!maze._canClick) return;
    if (_name == "ok") maze.Confirm();
    if (_name == "close") maze.Close();
    if (Points() != Way::kNone && maze._gameStart) {
      maze.Steer(Points());
      maze._walkButtonDown = true;
    }
  }

  void OnRelease() override {
    if (Points() != Way::kNone) Maze()._walkButtonDown = false;
  }
};

struct s88_bullet : MazePiece<Component>, ContactListener {
  void OnTriggerEnter(Collider& other) override {
    const Object& struck = other.Self();
    auto* zombie = struck.Tag() == "Monster" ? &struck.Get<s88_zombie>() : nullptr;
    if (struck.Name() == "s88_rock") {
      Maze().HitRock();
    } else if (zombie && zombie->IsAlive()) {
      Maze().HitZombie(*zombie);
    } else if (struck.Tag() != "Wall") {
      return;
    }
    Self().Hide();
  }
};

/// On a zombie, whose touch ends the game, and on the chest, which wins it.
struct s88_collider : MazePiece<Component>, ContactListener {
  void OnTriggerEnter(Collider& other) override {
    s88_gameManager& maze = Maze();
    if (other.Self().Tag() != "Player" || !maze._playerCanMove) return;
    if (Self().Name() == "chest") {
      maze.Start(&s88_gameManager::_IE_win);
      Self().Hide();
    } else if (Self().Tag() == "Monster" && Self().Get<s88_zombie>().IsAlive()) {
      maze.Start(&s88_gameManager::_IE_playerDead);
    }
  }
};

/// Draws what stands lower in the maze in front.
struct s88_gameAutoLayer : Component {
  Link _object;
  /// 0 or less sorts once.
  float _updateTime = 0;
  bool _canLayer = true;
  int _layer = 0;
  FIELDS(_object, _updateTime, _canLayer, _layer)

  void OnActivate() override {
    _v_layer();
    if (_updateTime > 0) Start(&s88_gameAutoLayer::_IE);
  }

  void _v_layer() {
    _layer = static_cast<int>(10000 - 10 * Self().Position().y);
    SetOrder(_object.Or(Self()), _layer);
  }

  Routine _IE() {
    while (true) {
      co_await Seconds(_updateTime);
      if (_canLayer) _v_layer();
    }
  }
};

COMPONENTS(s88_gameButton, s88_bullet, s88_collider, s88_gameAutoLayer)

}  // namespace
}  // namespace arcade
