/*
 * Presses count as spent only while the stored frame number equals the current one, so the next
 * frame frees them without a reset.
 */
#include "game/state/controls.h"

#include <optional>

#include "engine/core/core.h"

namespace state {
namespace {

struct SpentPresses {
  std::optional<decltype(Time().frame)> frame;
};

}  // namespace

void SpendPresses() { Shared<SpentPresses>().frame = Time().frame; }

bool KeyPressed(int code) {
  return Shared<SpentPresses>().frame != Time().frame && InputManager::GetKeyDown(code);
}

}  // namespace state
