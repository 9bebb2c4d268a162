/*
 * Brings the mark into line even when the state stays the same.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Set(bool value) {
  if (mark) mark->SetShown(value);
  if (std::exchange(on, value) != value) changed(value);
}

COMPONENTS(Toggle)

}  // namespace engine
