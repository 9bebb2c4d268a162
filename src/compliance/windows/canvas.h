#pragma once

#include "compliance/system/system.h"

namespace compliance {

/// The top of the kit's interface. It also hands the back key to the current window.
struct AntiCanvas : Component {
  Link windowLayer;
  /// For the toasts and the time display.
  Link topLayer;
  FIELDS(windowLayer, topLayer)

  /// Scales the canvas for the design resolution and the shape of the screen.
  void Adjust(const AntiData& data);

  void OnFrame() override;
};

}  // namespace compliance
