/*
 * Takes a click into the label's own space and raises `clicked` only if a link lies there.
 */
#include "engine/ui/link_text.h"

#include "engine/text/label.h"
#include "engine/ui/picking.h"

namespace engine {

void LinkText::OnClick(const PointerEvent& pointer) {
  if (const auto link = Self().Get<Label>().LinkAt(ScreenToLocal(Self(), pointer.position))) clicked(*link);
}

COMPONENTS(LinkText)

}  // namespace engine
