#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// Makes the links in the rich Label on its object clickable.
struct LinkText : Component, PointerListener {
  /// Raised with the link's id.
  Signal<const std::string&> clicked;

  void OnClick(const PointerEvent& pointer) override;
};

}  // namespace engine
