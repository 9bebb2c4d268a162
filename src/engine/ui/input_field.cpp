/*
 * Edits one line of UTF-8 text from the keystrokes of the frame and mirrors it into a label. While
 * the field has the keyboard, OnFrame reads the keys, which change `text` and the caret, and then
 * Show copies both to the label. The caret is a byte offset that has to stay at the start of a
 * character or at the end of the text. `last_edit_` both times the blinking and holds back keys in
 * the frame of focusing.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/desktop.h"
#include "engine/input/input.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

/// Seconds for the caret to go off and on again.
constexpr double kBlinkPeriod = 1;

// Bytes of the form 10xxxxxx continue a UTF-8 character; all others start one.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

size_t Previous(std::string_view text, size_t at) {
  while (at > 0 && !StartsCharacter(text[--at])) continue;
  return at;
}

size_t Next(std::string_view text, size_t at) {
  while (at < text.size() && ++at < text.size() && !StartsCharacter(text[at])) continue;
  return at;
}

}  // namespace

bool InputField::IsFocused() const { return Shared<Input>().KeyboardFocus() == this; }

void InputField::Focus() {
  Shared<Input>().TakeKeyboard(*this, LocalToScreen(Self(), BoxOf(Self()).value_or(Box{}).min));
  caret_ = text.size();
  last_edit_ = Time().real_now;
}

void InputField::Unfocus() { Shared<Input>().ReleaseKeyboard(*this); }

void InputField::OnPointerDown(const PointerEvent& pointer) {
  Focus();
  // Comes after Focus, which puts the caret at the end.
  caret_ = label->OffsetAt(ScreenToLocal(label->Self(), pointer.position));
}

void InputField::OnFrame() {
  // Others may have replaced the text since the caret was put.
  if (caret_ >= text.size() || !StartsCharacter(text[caret_])) caret_ = text.size();
  // Keys typed in the frame in which the focus came were meant for whoever had it before.
  if (IsFocused() && last_edit_ < Time().real_now) ReadKeys();
  Show();
}

void InputField::ReadKeys() {
  // Compared after all the strokes, so `changed` is raised at most once a frame, and not for a
  // letter typed and erased again.
  const std::string before = text;
  const std::vector<Keystroke> strokes = Shared<Input>().Keystrokes();
  bool submit = false;
  for (const Keystroke& stroke : strokes) {
    // Return, Escape and Tab can give the focus away halfway; the strokes left over are dropped.
    if (!IsFocused()) break;
    last_edit_ = Time().real_now;
    submit = stroke.key == key::kEnter || stroke.key == key::kKeypadEnter;
    if (submit || stroke.key == key::kEscape) {
      Unfocus();
    } else if (stroke.control && stroke.key == 'v') {
      Insert(Shared<Desktop>().Clipboard());
    } else if (stroke.text.empty()) {
      Edit(stroke.key);
    } else {
      Insert(stroke.text);
    }
  }
  if (text != before) changed(text);
  if (submit) submitted(text);
}

void InputField::Edit(int code) {
  // Both are taken before the text changes. With the caret after a two-byte "é" at the start,
  // `previous` is 0 and Backspace erases both bytes. At either end of the text the range is empty
  // and nothing happens.
  const size_t previous = Previous(text, caret_);
  const size_t next = Next(text, caret_);
  if (code == key::kDelete) text.erase(caret_, next - caret_);
  if (code == key::kBackspace) text.erase(previous, caret_ - previous);
  if (code == key::kBackspace || code == key::kLeft) caret_ = previous;
  if (code == key::kRight) caret_ = next;
  if (code == key::kHome) caret_ = 0;
  if (code == key::kEnd) caret_ = text.size();
  if (code == key::kTab) FocusNext();
}

void InputField::Insert(std::string_view typed) {
  // Counts characters, not bytes. With room for one, "é" takes it with its first byte, its second
  // is free, and the next character ends the loop. A text already over the limit takes nothing
  // more.
  auto room = limit - std::ranges::count_if(text, StartsCharacter);
  for (const char byte : typed) {
    // Pasted line breaks and tabs are dropped, which keeps the text on one line.
    if (IsControl(byte)) continue;
    if (StartsCharacter(byte) && --room < 0) break;
    text.insert(caret_++, 1, byte);
  }
}

void InputField::FocusNext() {
  const std::vector<InputField*> fields = FindAll<InputField>();
  // Wraps from the last field to the first; a lone field focuses itself again.
  fields[(std::ranges::find(fields, this) - fields.begin() + 1) % fields.size()]->Focus();
}

void InputField::Show() {
  const bool focused = IsFocused();
  const std::string unfinished = focused ? Shared<Input>().Composition() : "";
  label->text = text;
  // Text still being composed goes into the label alone, with the caret behind it. The bound
  // matters when others have shortened `text` before the caret was put right.
  label->text.insert(std::min(caret_, text.size()), unfinished);
  // Lit for the first half second after an edit, dark for the next, so steady typing keeps the
  // caret visible.
  const bool lit = std::fmod(Time().real_now - last_edit_, kBlinkPeriod) < kBlinkPeriod / 2;
  label->caret = focused && lit ? std::optional(caret_ + unfinished.size()) : std::nullopt;
  if (placeholder) placeholder->SetShown(label->text.empty());
}

void InputField::Check() const {
  if (!label) throw SceneError("an input field needs its label");
  if (label->rich) throw SceneError("what the player types must not be read as tags");
}

COMPONENTS(InputField)

}  // namespace engine
