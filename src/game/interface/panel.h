#pragma once

#include "game/stagecraft/stagecraft.h"
#include "game/state/controls.h"

namespace interface {

using namespace stagecraft;

/// A panel that lies over the game. The press that opens or closes it does nothing else.
class Panel : public Component {
 public:
  /// `is_open` is the game manager's flag that holds while the panel is active, if it has one.
  explicit Panel(bool GameManager::*is_open = nullptr) : is_open_(is_open) {}

  void OnActivate() final;
  void OnDeactivate() final;

 protected:
  virtual void OnOpen() {}
  virtual void OnClose() {}

  /// Pad button B, or Escape.
  static bool BackPressed() { return Pressed(PadButton::kB) || EscapePressed(); }
  /// Makes a held stick wait for its next step.
  void CoolDown() { Start(&Panel::_IE_CanBeControlled); }

  bool _CanBeControlled = true;

 private:
  void SetOpen(bool open);
  Routine _IE_CanBeControlled();

  bool GameManager::*is_open_;
};

}  // namespace interface
