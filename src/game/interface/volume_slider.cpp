/*
 * Turns a knob's place along a track into a stored volume, and a stored volume back into a place.
 * Activation measures the track, then sets knob and bar from the saved percentage. Pointer drags
 * and pad steps both end in setBarScale, which clamps, redraws and stores the value at once.
 */
#include "game/interface/volume_slider.h"

#include <algorithm>

#include "engine/ui/picking.h"

namespace interface {
namespace {

/// How far the pad moves the knob in a frame.
constexpr float kPadStep = 2;

}  // namespace

void UI_DragButton::OnActivate() {
  // The ends must be known before _start, since ShowScale places the knob from them.
  _range = BoxOf(*_rangeObject).value().Extent().x / 2;
  _rangeLeft = Self().LocalPosition().x - _range;
  _rangeRight = Self().LocalPosition().x + _range;
  _start();
}

void UI_DragButton::_start() {
  const GameCells& cells = Game()._save_game;
  const int percent = _isBgm ? cells[flag::kMusicVolume] : _isSound ? cells[flag::kSoundVolume] : 0;
  _scale = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
  ShowScale();
}

void UI_DragButton::OnDrag(const PointerEvent& pointer) {
  const Vec2 point = ScreenToLocal(Self().Parent(), pointer.position);
  _drag(point.x, point.y);
}

void UI_DragButton::_drag(float x, float) { setBarScale(x); }

void UI_DragButton::controlerDragLeft() { setBarScale(_icon->LocalPosition().x - kPadStep); }

void UI_DragButton::controlerDragRight() { setBarScale(_icon->LocalPosition().x + kPadStep); }

void UI_DragButton::setBarScale(float x) {
  // With ends at -100 and 100, an x of 50 gives 0.75 and stores 75; a place beyond an end counts
  // as that end.
  _scale = std::clamp((x - _rangeLeft) / (_rangeRight - _rangeLeft), 0.f, 1.f);
  ShowScale();
  const int percent = static_cast<int>(_scale * 100);
  if (_isSound) Game()._save_game[flag::kSoundVolume] = percent;
  if (_isBgm) Game()._save_game[flag::kMusicVolume] = percent;
}

void UI_DragButton::ShowScale() const {
  _bar->SetLocalScale(Vec2(_scale, 1));
  _icon->SetLocalPosition(Vec2(_rangeLeft + 2 * _range * _scale, _icon->LocalPosition().y));
}

COMPONENTS(UI_DragButton)

}  // namespace interface
