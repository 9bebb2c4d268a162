#pragma once

#include <string>

#include "engine/ui/pointer_listener.h"
#include "game/puzzles/puzzle.h"

namespace puzzles {

/// How a button shows that it is pressed.
struct Look {
  enum Kind { kPlain, kSkin, kTint, kSwell };
  Kind kind = kPlain;
  float scale = 1;

  /// Child 0 is the button at rest and child 1 the button pressed, if it has children.
  static constexpr Look Skin() { return {kSkin}; }
  /// Its sprite turns grey.
  static constexpr Look Tint() { return {kTint}; }
  static constexpr Look Swell(float scale) { return {kSwell, scale}; }

  void Show(Object& button, bool pressed) const;
};

/// The number in an object's name; a SceneError if the name is anything else.
int NumberIn(const Object& object);

/// Something to press, on a collider or under a canvas. Its object's name says what it does.
///
/// Every press that is accepted gets exactly one OnRelease, even if the button is hidden meanwhile, so a flag
/// that is set for as long as a button is held cannot stick.
class Pressable : public Component, public PointerListener {
 public:
  explicit Pressable(Look look = {}) : look_(look) {}

  std::string _name;
  int Number() const { return NumberIn(Self()); }
  Way Points() const { return WayNamed(_name); }

  /// A press that is not accepted changes nothing, not even the look.
  virtual bool Accepts() const { return true; }
  virtual void OnPress() {}
  virtual void OnRelease() {}
  /// Over and over after Repeat, until the release.
  virtual void OnRepeat() {}

  /// For OnPress of a button that acts for as long as it is held.
  void Repeat() { Start(&Pressable::_IE); }

  void OnActivate() override;
  void OnDeactivate() override { LetGo(); }
  void OnPointerDown(const PointerEvent&) final;
  void OnPointerUp(const PointerEvent&) final { LetGo(); }

 private:
  Routine _IE();
  void LetGo();

  Look look_;
  bool held_ = false;
};

/// A button of a controller:
///
///     struct s60_button : ButtonOf<s60_cartMove> {
///       s60_button() : ButtonOf(Look::Skin()) {}
///       void OnPress() override { Hold(true); }
///       void OnRelease() override { Hold(false); }
///       void Hold(bool held) { HoldWay(Manager()._leftButtonDown, Manager()._rightButtonDown, held); }
///     };
template <class Controller>
struct ButtonOf : Pressable {
  using Pressable::Pressable;

  /// May be left out when the controller is on an object above the button.
  Ref<Controller> _manager;
  FIELDS(_manager)

  Controller& Manager() const {
    Controller* found = _manager ? _manager.get() : Self().template TryGetAbove<Controller>();
    if (!found) throw SceneError("no _manager, and no {} above the button", TypeName<Controller>());
    return *found;
  }

  /// Sets or clears the flag of the side that this button points to, if any.
  void HoldWay(bool& left, bool& right, bool held) const {
    if (Points() == Way::kLeft) left = held;
    if (Points() == Way::kRight) right = held;
  }

  void Check() const override { Manager(); }
};

}  // namespace puzzles
