/*
 * Turns queued input events into the state of one frame. BeginFrame clears what lasted for a
 * frame, then applies events in order until an Apply returns false; that one and those behind it
 * wait. Keys and buttons go through SetHeld and pointers through SetPointer, which decide whether
 * a change would hide an earlier one.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/application.h"

namespace engine {
namespace {

constexpr int kShortestPress = 2;

}  // namespace

Input::Input() {
  App().Every(Phase::kInput, [this] { BeginFrame(); });
}

void Input::Inject(const InputEvent& event) { pending_.push_back(event); }

void Input::BeginFrame() {
  held_before_ = held_;
  // The mouse is spared, so it stays at the front of the list, where its events look for it.
  std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.IsTouch() && !pointer.held; });
  for (Pointer& pointer : pointers_) pointer.went_down = pointer.went_up = false;
  wheel_ = {0, 0};
  keystrokes_.clear();

  // Each event leaves the queue before it is applied, because a listener may throw or inject another.
  while (!pending_.empty()) {
    InputEvent next = std::move(pending_.front());
    pending_.erase(pending_.begin());
    if (std::visit([this](const auto& event) { return Apply(event); }, next)) continue;
    // Back to the front, ahead of anything injected meanwhile, so the order holds.
    pending_.insert(pending_.begin(), std::move(next));
    break;
  }
}

bool Input::SetHeld(int code, bool held) {
  if (held_[code] == held) return true;
  // The code has already changed in this frame. If a key goes down and up at once, the release
  // waits until BeginFrame has copied the press into held_before_.
  if (held_[code] != held_before_[code]) return false;
  held_[code] = held;
  return true;
}

// The keyboard.

bool Input::Apply(const event::Key& event) {
  // True discards the event; false would leave it blocking the queue.
  if (event.code <= 0 || event.code >= key::Mouse(0)) return true;
  // keyboard_ ignores the focus. A key pressed in a text field and still down when the field lets
  // go therefore counts as repeating, not as a new press.
  const bool repeats = event.down && keyboard_[event.code];
  if (event.down && focus_) {
    keystrokes_.push_back({.key = event.code,
                           .control = keyboard_[key::kLeftControl] || keyboard_[key::kRightControl],
                           .shift = keyboard_[key::kLeftShift] || keyboard_[key::kRightShift]});
  } else if (!repeats && !SetHeld(event.code, event.down)) {
    return false;
  }
  keyboard_[event.code] = event.down;
  return true;
}

bool Input::Apply(const event::Text& event) {
  composition_.clear();
  if (focus_ && !event.text.empty()) keystrokes_.push_back({.text = event.text});
  return true;
}

bool Input::Apply(const event::Composition& event) {
  if (focus_) composition_ = event.text;
  return true;
}

void Input::TakeKeyboard(Referent& field, Vec2 caret) {
  // Unfinished text belongs to the field it was begun in; the same field may call again without
  // losing it.
  if (focus_.get() != &field) composition_.clear();
  focus_ = field;
  caret_ = caret;
}

void Input::ReleaseKeyboard(const Referent& field) {
  if (focus_.get() != &field) return;
  focus_ = nullptr;
  composition_.clear();
}

// The pointers.

bool Input::SetPointer(Pointer& pointer, Vec2 position, bool held) {
  if (pointer.went_down || pointer.went_up) return false;
  // Pressed in frame 10, a pointer can be released in frame 12 at the earliest: in frame 11 the
  // difference is 1, and the release waits.
  if (pointer.held && !held && Time().frame - pointer.pressed_in_frame < kShortestPress) return false;

  last_position_ = pointer.position = position;
  pointer.went_down = held && !pointer.held;
  pointer.went_up = !held && pointer.held;
  pointer.held = held;
  if (pointer.went_down) pointer.pressed_in_frame = Time().frame;
  // The primary button stands for the mouse and the fingers together, and stays held until the
  // last of them lifts.
  held_[key::Mouse(0)] = std::ranges::any_of(pointers_, &Pointer::held);
  return true;
}

bool Input::Apply(const event::MouseMove& event) {
  Pointer& mouse = pointers_.front();
  return SetPointer(mouse, event.position, mouse.held);
}

bool Input::Apply(const event::MouseButton& event) {
  Pointer& mouse = pointers_.front();
  if (event.button == 0) return SetPointer(mouse, mouse.position, event.down);
  if (event.button < 0 || event.button >= key::kMouseButtons) return true;
  return SetHeld(key::Mouse(event.button), event.down);
}

bool Input::Apply(const event::Wheel& event) {
  wheel_ += event.turn;
  return true;
}

bool Input::Apply(const event::Touch& event) {
  const auto finger = std::ranges::find(pointers_, event.finger, &Pointer::id);
  if (finger != pointers_.end()) return SetPointer(*finger, event.position, event.down);
  // A lift of an unknown finger is dropped. A new finger starts as not held, so SetPointer sees a
  // press. One that lands again in the frame it lifted is still listed and waits.
  return !event.down || SetPointer(pointers_.emplace_back(Pointer{event.finger}), event.position, true);
}

}  // namespace engine
