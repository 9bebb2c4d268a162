// The loading deck's cart, which the boy pushes to the right and pulls to the left, between two marks.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/puzzles/button.h"

namespace puzzles {
namespace {

struct s60_cartMove : Puzzle {
  /// Its child 0 plays "0" at rest, "1" going left and "2" going right.
  Link _cart;
  /// Their x are the ends of the cart's run.
  Link _cartPositionLeft, _cartPositionRight;
  /// The on-screen buttons, for the pointer only.
  Link _button;
  bool _leftButtonDown = false, _rightButtonDown = false;
  bool _canMove = true;
  // Kept for the scene files that set them; the cart needs none of them.
  Link _close, _sound_cart, _nearDoll, _nearDollBackPosition;
  FIELDS(_cart, _cartPositionLeft, _cartPositionRight, _button, _leftButtonDown, _rightButtonDown, _canMove,
         _close, _sound_cart, _nearDoll, _nearDollBackPosition)

  static constexpr float kSpeed = 1;

  void OnOpen() override {
    _canMove = true;
    if (GameManager::_instance()) hold_ = Game()._boy->Position().x - _cart->Position().x;
    _button->SetShown(!GameManager::_instance() || Game()._controlType < kPad);
    Start(&s60_cartMove::_IE_move);
  }

  // However it is put away, the cart and the boy are left standing.
  void OnDeactivate() override { _cartStop(); }

  // The boy's own drag would slow him between two steps of the cart and leave him behind, so he keeps the
  // distance at which he took hold.
  void OnFrame() override {
    Puzzle::OnFrame();
    if (!GameManager::_instance() || _cart->Get<Body>().velocity == Vec2(0)) return;
    Object& boy = *Game()._boy;
    boy.MoveTo({_cart->Position().x + hold_, boy.Position().y});
  }

  void OnPad() override {
    if (!_canMove) return;
    _rightButtonDown = PushedX() > 0;
    _leftButtonDown = PushedX() < 0;
    if (Pressed(PadButton::kB)) Self().Hide();
  }

  Routine _IE_move() {
    while (true) {
      co_await Seconds(0.1f);
      if (!_canMove) continue;
      if (_rightButtonDown) {
        if (_cart->Position().x < _cartPositionRight->Position().x) {
          _cartMove(kSpeed, "2");
        } else {
          _cartStop();
        }
        TurnTheBoy({"pullStand", "pullWalk"}, "pushWalk");
      } else if (_leftButtonDown) {
        if (_cart->Position().x > _cartPositionLeft->Position().x) {
          _cartMove(-kSpeed, "1");
        } else {
          _cartStop();
        }
        TurnTheBoy({"pushStand", "pushWalk"}, "pullWalk");
      } else {
        _cartStop();
      }
    }
  }

  void _cartMove(float velocity, std::string_view state) {
    _cart->Get<Body>().velocity = {velocity, 0};
    _cart->Child(0).Get<Animator>().Play(state);
    Game()._boy->Get<Body>().velocity = _cart->Get<Body>().velocity;
    Game()._boy->Get<Animator>().SetInt(1);
  }

  void _cartStop() {
    _cart->Get<Body>().velocity = Vec2(0);
    _cart->Child(0).Get<Animator>().Play("0");
    if (!GameManager::_instance()) return;
    Game()._boy->Get<Body>().velocity = Vec2(0);
    Game()._boy->Get<Animator>().SetInt(0);
  }

 private:
  /// Where the boy holds the cart, from its middle.
  float hold_ = 0;

  /// The boy takes hold from the side that he is going to.
  static void TurnTheBoy(std::initializer_list<std::string_view> from, std::string_view to) {
    Animator& boy = Game()._boy->Get<Animator>();
    if (std::ranges::find(from, boy.Clip()) != from.end()) boy.Play(to);
  }
};

/// Held, it moves the cart its way.
struct s60_button : ButtonOf<s60_cartMove> {
  void OnPress() override { Hold(true); }
  void OnRelease() override { Hold(false); }
  void Hold(bool held) { HoldWay(Manager()._leftButtonDown, Manager()._rightButtonDown, held); }
};

COMPONENTS(s60_cartMove, s60_button)

}  // namespace
}  // namespace puzzles
