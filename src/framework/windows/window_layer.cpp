/*
 * Hands its object to the shared window control as the parent for windows when created, and drops
 * the closed windows when destroyed.
 */
#include "framework/windows/window_layer.h"

#include "framework/base/instance.h"
#include "framework/windows/window_manager.h"

namespace framework {

WindowLayer* WindowLayer::Instance() { return InstanceOf<WindowLayer>().get(); }

void WindowLayer::OnCreate() {
  InstanceOf<WindowLayer>() = this;
  Shared<WindowControl>().SetLayer(&Self());
}

void WindowLayer::OnDestroy() { Shared<WindowControl>().CleanWindowCache(); }

COMPONENTS(WindowLayer, SliderControl)

}  // namespace framework
