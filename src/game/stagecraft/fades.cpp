/*
 * Runs fades as routines that step an alpha value and write it to everything drawn below an
 * object. Rise and Fall start from the current _alpha, so callers first set the starting value
 * with Apply. The screen's black mask uses the same component, through CutToBlack and
 * FadeFromBlack.
 */
#include "game/stagecraft/fades.h"

#include "engine/graphics/sprite_renderer.h"

namespace stagecraft {
namespace {

constexpr float kStep = 0.03f;

/// Fades in and out for ever.
struct anima_alphaShowHide : Fade {
  anima_alphaShowHide() { _speed = 0.01f; }
  FIELDS(_alphaObject, _speed, _max, _mini, _alpha)

  void OnActivate() override { Start(&anima_alphaShowHide::_IE_showAndHide); }

  Routine _IE_showAndHide() {
    Apply(_mini);
    // With equal limits, Rise and Fall would both return without waiting and the loop would never
    // yield.
    while (_mini < _max) {
      co_await Rise();
      co_await Fall();
    }
  }
};

}  // namespace

void Fade::Apply(float alpha) {
  _alpha = alpha;
  _alphaObject.Or(Self()).ForEach<Drawable>(
      [alpha](Drawable& drawn) { drawn.color.a = std::max(alpha, 0.f); });
}

Routine Fade::Rise() {
  while (_alpha < _max) {
    // The clamp makes the last step land exactly on _max, which ends the loop.
    Apply(std::min(_alpha + _speed, _max));
    co_await Seconds(kStep);
  }
}

Routine Fade::Fall() {
  while (_alpha > _mini) {
    Apply(std::max(_alpha - _speed, _mini));
    co_await Seconds(kStep);
  }
}

void en_alphaShowHide::OnActivate() {
  // A second activation restarts the fade instead of running two on one _alpha.
  StopAllRoutines();
  Start(&en_alphaShowHide::_IE_showAndHide);
}

Routine en_alphaShowHide::_IE_showAndHide() {
  if (_show) {
    Apply(_mini);
    co_await Seconds(_waitingTime);
    co_await Rise();
  }
  co_await Seconds(_showWaiting);
  if (_hide) {
    Apply(_max);
    co_await Seconds(_waitingTime);
    co_await Fall();
  }
  co_await Seconds(_hideWaiting);
  if (_hideAlphaObject) _alphaObject.Or(Self()).Hide();
  if (_loop) Start(&en_alphaShowHide::_IE_showAndHide);
}

Routine en_alphaShowHide::_IE_hide() {
  Apply(1);
  co_await Seconds(_waitingTime);
  while (_alpha > 0) {
    _alpha -= _speed;
    // Leaves before drawing a value below _mini: with speed 0.25 and _mini 0.3, the last alpha
    // drawn is 0.5.
    if (_mini != 0 && _alpha < _mini) break;
    Apply(_alpha);
    co_await Seconds(kStep);
  }
  if (_hideAlphaObject) _alphaObject.Or(Self()).Hide();
}

void CutToBlack() {
  const GameManager* game = GameManager::_instance();
  if (!game || !game->_blackMask) return;
  // A fade still running would overwrite the colour set next.
  game->_blackMask->Get<en_alphaShowHide>().StopAllRoutines();
  game->_blackMask->Get<SpriteRenderer>().color = kWhite;
}

void FadeFromBlack() { Game()._blackMask->Get<en_alphaShowHide>().Start(&en_alphaShowHide::_IE_hide); }

COMPONENTS(en_alphaShowHide, anima_alphaShowHide)

}  // namespace stagecraft
