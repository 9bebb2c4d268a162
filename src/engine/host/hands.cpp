/*
 * Translates SDL's keyboard, text, mouse and touch events into Input's own, with positions taken
 * through the window to screen coordinates. Hear handles one event at a time and ignores the other
 * kinds. FollowFocus works the other way: it compares Input's focus and caret with those it last
 * saw, and tells SDL only of a change, so it has to be called again and again.
 */
#include "engine/host/hands.h"

#include <SDL.h>

#include <algorithm>

#include "engine/host/window.h"

namespace engine {
namespace {

// Keys that no run of consecutive codes covers. Keypad 0 is here because SDL numbers it after
// keypad 9, not before 1.
constexpr std::pair<SDL_Keycode, int> kUnprintedKeys[] = {{SDLK_UP, key::kUp},
                                                          {SDLK_DOWN, key::kDown},
                                                          {SDLK_RIGHT, key::kRight},
                                                          {SDLK_LEFT, key::kLeft},
                                                          {SDLK_INSERT, key::kInsert},
                                                          {SDLK_HOME, key::kHome},
                                                          {SDLK_END, key::kEnd},
                                                          {SDLK_PAGEUP, key::kPageUp},
                                                          {SDLK_PAGEDOWN, key::kPageDown},
                                                          {SDLK_RSHIFT, key::kRightShift},
                                                          {SDLK_LSHIFT, key::kLeftShift},
                                                          {SDLK_RCTRL, key::kRightControl},
                                                          {SDLK_LCTRL, key::kLeftControl},
                                                          {SDLK_RALT, key::kRightAlt},
                                                          {SDLK_LALT, key::kLeftAlt},
                                                          {SDLK_KP_ENTER, key::kKeypadEnter},
                                                          {SDLK_KP_0, key::kKeypad0}};

/// The engine's code, or 0.
int CodeOf(const SDL_Keysym& pressed) {
  const SDL_Scancode place = pressed.scancode;
  const SDL_Keycode symbol = pressed.sym;
  // Digits go by their place, since some layouts shift them; so do letters in a layout that is not Latin.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) return "1234567890"[place - SDL_SCANCODE_1];
  // Tested before the letters' places, so that a Latin layout's own letter wins: the key at
  // SDL_SCANCODE_Q gives 'a' on a French keyboard.
  if (symbol <= key::kDelete) return symbol;
  // Reached when the symbol is beyond the plain characters, as on a Cyrillic layout. The key at
  // SDL_SCANCODE_Q then gives 'a' + 16 = 'q'.
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return 'a' + (place - SDL_SCANCODE_A);
  if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return key::kF1 + (symbol - SDLK_F1);
  if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) return key::kKeypad0 + 1 + (symbol - SDLK_KP_1);
  const auto* found = std::ranges::find(kUnprintedKeys, symbol, &std::pair<SDL_Keycode, int>::first);
  return found == std::end(kUnprintedKeys) ? 0 : found->second;
}

// SDL counts left, middle, right from 1; the engine counts left, right, middle from 0. Further
// buttons just move down by one, so 4 becomes 3.
int ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_RIGHT) return 1;
  return button == SDL_BUTTON_MIDDLE ? 2 : button - 1;
}

}  // namespace

// SDL may start with text input on; stopping it matches the empty `caret_`.
Hands::Hands(const Window& window) : window_(window) { SDL_StopTextInput(); }

void Hands::Hear(const SDL_Event& event) {
  Input& input = Shared<Input>();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are passed on too.
      return input.Inject(event::Key{CodeOf(event.key.keysym), event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT:
      return input.Inject(event::Text{event.text.text});
    case SDL_TEXTEDITING:
      return input.Inject(event::Composition{event.edit.text});
    case SDL_MOUSEMOTION:
      return input.Inject(event::MouseMove{window_.ToScreen({event.motion.x, event.motion.y})});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The pointer is moved first, so that the click lands where it was made even if no motion
      // event came before it.
      input.Inject(event::MouseMove{window_.ToScreen({event.button.x, event.button.y})});
      return input.Inject(
          event::MouseButton{ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
    case SDL_MOUSEWHEEL:
      return input.Inject(event::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A touch pad has fingers too, but it moves the mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
      const bool down = event.type != SDL_FINGERUP;
      // SDL gives a finger's place as a share of the window: 0.5 across 800 points is 400.
      const Vec2 point = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(window_.SizeInPoints());
      return input.Inject(
          event::Touch{FingerNumber(event.tfinger.fingerId, down), window_.ToScreen(point), down});
    }
  }
}

int Hands::FingerNumber(std::int64_t id, bool down) {
  // Looks for the finger itself, then for a freed number, and only then adds one. If fingers 7 and
  // 9 hold 0 and 1 and 7 lifts, the next new finger gets 0 while 9 keeps 1.
  auto place = std::find(fingers_.begin(), fingers_.end(), id);
  if (place == fingers_.end()) place = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  // The new element is an empty optional, and emplace returns a valid iterator even if the vector
  // had to move.
  if (place == fingers_.end()) place = fingers_.emplace(place);
  *place = down ? std::optional(id) : std::nullopt;
  return static_cast<int>(place - fingers_.begin());
}

void Hands::FollowFocus() {
  const Input& input = Shared<Input>();
  const auto caret = input.KeyboardFocus() ? std::optional(input.Caret()) : std::nullopt;
  if (caret == caret_) return;
  if (caret) {
    const Size point = window_.FromScreen(*caret);
    const SDL_Rect place{point.x, point.y, 1, 1};
    SDL_SetTextInputRect(&place);
    // `caret_` still holds the former state here, so text input starts when focus is gained and
    // not each time the caret moves. That is why it is updated last.
    if (!caret_) SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
  caret_ = caret;
}

}  // namespace engine
