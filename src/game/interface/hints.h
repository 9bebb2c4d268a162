#pragma once

#include "engine/ui/pointer_listener.h"
#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// An icon over a spot that the player can act on. Using one takes all of them off the screen.
struct tips : Component, PointerListener {
  enum class option { arrow, gear, grab, jump, push, talk, zoom, questionMark };

  Link _showObject;
  option _option = option::arrow;
  Link _tipsPicture;
  FIELDS(_showObject, _option, _tipsPicture)

  bool _canClick = false;

  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent&) override { _click(); }

  /// Uses it, unless it has only just appeared or the characters are held.
  void _click();
  void _click2();

 private:
  void _v_isTips();
  void _v_canClick() { _canClick = true; }
  /// How far from its place the icon must stand to cover nobody's head or body, in its parent's space.
  Vec2 WayAroundFigures() const;
  /// How far its picture reaches from its middle, in the world.
  float Radius() const { return radius_ * std::abs(Self().Scale().y); }
  /// Whether the mouse is over it.
  bool UnderTheMouse() const;

  /// Where the scene puts it, and how far it has moved from there; and how far its picture reaches.
  std::optional<Vec2> home_;
  Vec2 offset_{0};
  float radius_ = 0.3f;
};

/// Gives an object a round trigger for the pointer, unless it has a circle of its own.
void MakePressable(Object& object, float radius);

/// How far from its origin the shown pictures at and below an object reach, in its own space.
float DrawnRadius(Object& object);

}  // namespace interface
