#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/signal.h"
#include "engine/input/events.h"
#include "engine/input/keys.h"

namespace engine {

/// The mouse with its primary button, or one finger.
struct Pointer {
  static constexpr int kMouse = -1;
  /// `kMouse`, or the finger's number.
  int id = kMouse;
  /// Screen pixels from the bottom left corner.
  Vec2 position{-1, -1};
  bool held = false;
  /// In this frame; never both. A finger is gone in the frame after it went up.
  bool went_down = false;
  bool went_up = false;
  std::int64_t pressed_in_frame = 0;

  bool IsTouch() const { return id != kMouse; }
};

struct Pad {
  int number = 1;
  std::string name;
  std::array<float, kPadAxes> axes{};
  /// The speeds of the low-frequency and the high-frequency motor, from 0 to 1.
  float low_motor = 0;
  float high_motor = 0;
  /// Stills the motors without forgetting their speeds.
  bool rumble_paused = false;

  /// What the motors really do: low, high.
  Vec2 Rumble() const { return rumble_paused ? Vec2(0) : glm::clamp(Vec2(low_motor, high_motor), 0.f, 1.f); }
};

enum class DeviceChangeKind { kAdded, kRemoved, kRenamed };

/// Something typed into the text field that has the focus.
struct Keystroke {
  /// Text to insert; or, if that is empty, a key that went down or repeats.
  std::string text;
  int key = 0;
  bool control = false;
  bool shift = false;
};

/// What the player's hands are doing in this frame: `Shared<Input>()`.
///
/// Events take effect in order at the start of a frame. One that would hide an earlier one waits, with all
/// behind it: a key changes once a frame, and a pointer stays where it went down or up for that frame.
/// A pointer is also held for two frames at least, so that a short wait begun by the press ends under it.
class Input {
 public:
  Input();

  /// The one way in, for the window and for tests alike.
  void Inject(const InputEvent& event);
  bool HasPendingEvents() const { return !pending_.empty(); }

  // Keys and buttons, by the codes of keys.h. A code that names nothing is never pressed.

  bool IsHeld(int code) const { return Has(held_, code); }
  bool WentDown(int code) const { return Has(held_, code) && !Has(held_before_, code); }
  bool WentUp(int code) const { return !Has(held_, code) && Has(held_before_, code); }
  bool IsAnyHeld() const { return held_.any(); }
  bool AnyWentDown() const { return (held_ & ~held_before_).any(); }

  /// A named axis (docs/engine/input.md lists them), with no dead zone; 0 for any other name.
  float Axis(std::string_view name) const;
  /// What the pads alone make of it.
  float PadsAxis(std::string_view name) const;
  /// Whether a pad, and not the keyboard, gives the axis its value.
  bool IsMovedByPad(std::string_view name) const;

  /// The mouse, then each finger.
  const std::vector<Pointer>& Pointers() const { return pointers_; }
  /// Where the pointer that last did anything is.
  Vec2 MousePosition() const { return last_position_; }
  /// This frame's turn of the wheel.
  Vec2 Wheel() const { return wheel_; }

  /// Gives the keyboard to a text field, until it releases it or is destroyed. To everyone else no key goes
  /// down meanwhile. The input method opens its window at `caret`, in screen pixels.
  void TakeKeyboard(Referent& field, Vec2 caret = {});
  void ReleaseKeyboard(const Referent& field);
  /// Who has the keyboard, or null.
  Referent* KeyboardFocus() const { return focus_.get(); }
  Vec2 Caret() const { return caret_; }
  /// What was typed for the focus in this frame.
  const std::vector<Keystroke>& Keystrokes() const { return keystrokes_; }
  /// The input method's unfinished text.
  const std::string& Composition() const { return composition_; }

  /// The connected pads, by number.
  const std::vector<Pad>& Pads() const { return pads_; }
  std::vector<std::string> PadNames() const;
  /// The pad that was last used or plugged in, or null. Good for this frame only.
  Pad* CurrentPad();
  Signal<const Pad&, DeviceChangeKind> device_changed;

 private:
  using Codes = std::bitset<key::kCodes>;
  static bool Has(const Codes& codes, int code) { return code >= 0 && code < key::kCodes && codes[code]; }

  void BeginFrame();
  /// Each gives false if the event must wait for a later frame.
  bool Apply(const event::Key& event);
  bool Apply(const event::MouseMove& event);
  bool Apply(const event::MouseButton& event);
  bool Apply(const event::Wheel& event);
  bool Apply(const event::Touch& event);
  bool Apply(const event::Text& event);
  bool Apply(const event::Composition& event);
  bool Apply(const event::PadAdded& event);
  bool Apply(const event::PadRemoved& event);
  bool Apply(const event::PadButton& event);
  bool Apply(const event::PadMove& event);
  bool SetHeld(int code, bool held);
  bool SetPointer(Pointer& pointer, Vec2 position, bool held);
  void RefreshAnyPad();
  Pad* FindPad(int number);

  std::vector<InputEvent> pending_;
  Codes held_;
  Codes held_before_;
  /// The keyboard as it is, whoever has the focus.
  Codes keyboard_;
  std::vector<Pointer> pointers_{Pointer{}};
  Vec2 last_position_{-1, -1};
  Vec2 wheel_{0};
  Ref<Referent> focus_;
  Vec2 caret_{0};
  std::vector<Keystroke> keystrokes_;
  std::string composition_;
  std::vector<Pad> pads_;
  int current_pad_ = 0;
};

}  // namespace engine
