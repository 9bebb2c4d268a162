#pragma once

#include "engine/core/signal.h"
#include "engine/text/label.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// One line of text that the player types. A press gives it the focus, and with that the keys; Return,
/// Escape or a press elsewhere takes it away, and Tab passes it on.
struct InputField : Component, PointerListener {
  std::string text;
  Ref<Label> label;
  /// Shown while the field is empty.
  Link placeholder;
  /// The most characters that can be typed.
  int limit = 256;
  FIELDS(text, label, placeholder, limit)

  /// Raised when the player has changed the text.
  Signal<const std::string&> changed;
  /// Raised by Return.
  Signal<const std::string&> submitted;

  void Focus();
  void Unfocus();
  bool IsFocused() const;

  void OnActivate() override { Show(); }
  void OnFrame() override;
  void OnDeactivate() override { Unfocus(); }
  void Check() const override;
  void OnPointerDown(const PointerEvent& pointer) override;

 private:
  void ReadKeys();
  void Edit(int code);
  void Insert(std::string_view typed);
  void FocusNext();
  void Show();

  /// In bytes of `text`.
  size_t caret_ = 0;
  double last_edit_ = 0;
};

}  // namespace engine
