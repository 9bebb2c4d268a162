/*
 * Turns the name of a key, mouse button or pad button into its code. The names come from a fixed
 * list and from loops that count through the numbered ones. Named only searches the finished
 * table, and the match is exact, so "Escape" with a capital finds nothing.
 */
#include "engine/input/keys.h"

#include <fmt/core.h>

#include <map>
#include <string>

namespace engine::key {
namespace {

using Names = std::map<std::string, int, std::less<>>;

Names AllNames() {
  Names names{{"backspace", kBackspace},
              {"tab", kTab},
              {"enter", kEnter},
              {"escape", kEscape},
              {"space", kSpace},
              {"delete", kDelete},
              {"keypad enter", kKeypadEnter},
              {"up", kUp},
              {"down", kDown},
              {"right", kRight},
              {"left", kLeft},
              {"insert", kInsert},
              {"home", kHome},
              {"end", kEnd},
              {"page up", kPageUp},
              {"page down", kPageDown},
              {"right shift", kRightShift},
              {"left shift", kLeftShift},
              {"right ctrl", kRightControl},
              {"left ctrl", kLeftControl},
              {"right alt", kRightAlt},
              {"left alt", kLeftAlt}};
  for (char printed = '!'; printed <= '~'; ++printed) {
    // Capitals are left out because a letter key goes by its unshifted character: "a" gives 97,
    // while "A" is unknown.
    if (printed < 'A' || printed > 'Z') names[{printed}] = static_cast<unsigned char>(printed);
  }
  for (int n = 0; n < 10; ++n) names[fmt::format("keypad {}", n)] = kKeypad0 + n;
  for (int n = 0; n < 12; ++n) names[fmt::format("f{}", n + 1)] = kF1 + n;
  for (int n = 0; n < kMouseButtons; ++n) names[fmt::format("mouse {}", n)] = Mouse(n);
  for (int n = 0; n < kPadButtons; ++n) {
    names[fmt::format("joystick button {}", n)] = PadButton(n);
    for (int pad = 1; pad <= kMostPads; ++pad) {
      // Pads count from 1 here, as pad 0 stands for any pad: "joystick 2 button 3" is 330 + 2 * 20
      // + 3 = 373, "joystick button 3" is 333.
      names[fmt::format("joystick {} button {}", pad, n)] = PadButton(n, pad);
    }
  }
  return names;
}

}  // namespace

std::optional<int> Named(std::string_view name) {
  // Built on the first call and kept. The std::less<> in Names lets find take a string_view as it
  // is.
  static const Names names = AllNames();
  const auto found = names.find(name);
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine::key
