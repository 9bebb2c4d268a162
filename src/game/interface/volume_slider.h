#pragma once

#include "engine/ui/pointer_listener.h"
#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// A volume, which is heard as soon as it is moved. The knob and the bar stand beside this object.
struct UI_DragButton : Component, DragListener {
  bool _isSound = false, _isBgm = false;
  /// The knob.
  Link _icon;
  /// Is scaled along x.
  Link _bar;
  /// The track.
  Link _rangeObject;
  FIELDS(_isSound, _isBgm, _icon, _bar, _rangeObject)

  void OnActivate() override;
  void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnDrag(const PointerEvent& pointer) override;

  /// Puts the knob where the stored volume says.
  void _start();
  void _drag(float x, float y);
  void controlerDragLeft();
  void controlerDragRight();
  /// Takes its value from a place of the knob.
  void setBarScale(float x);

 private:
  void ShowScale() const;

  /// From 0 to 1.
  float _scale = 0;
  /// Half the track's width, and the x of its ends.
  float _range = 0, _rangeLeft = 0, _rangeRight = 0;
};

}  // namespace interface
