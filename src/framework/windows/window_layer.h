#pragma once

#include "engine/ui/slider.h"
#include "framework/base/framework.h"

namespace framework {

/// Makes its object the parent of the game's windows.
struct WindowLayer : Component {
  /// The one that was created last, or null.
  static WindowLayer* Instance();

  void OnCreate() override;
  void OnDestroy() override;
};

/// The slider under the name that windows use for it.
struct SliderControl : Slider {};

}  // namespace framework
