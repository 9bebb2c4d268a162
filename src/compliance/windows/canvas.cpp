/*
 * Fits the kit's canvas to the design size and, on each frame, passes a press of Escape or the
 * pad's back button to the current window.
 */
#include "compliance/windows/canvas.h"

#include "compliance/windows/window.h"
#include "engine/input/keys.h"
#include "engine/ui/canvas.h"
#include "framework/input/input_manager.h"
#include "framework/windows/dark_modal.h"

namespace compliance {

constexpr int kPadBack = key::PadButton(1);

void AntiCanvas::Adjust(const AntiData& data) {
  Canvas& canvas = Self().Get<Canvas>();
  canvas.reference = {data.devWidth, data.devHeight};
  // Outside landscape the match is the design height over its width, so devWidth must not be 0.
  canvas.match = AntiAddictionSystem::IsLandscape() ? 1 : data.devHeight / data.devWidth;
}

void AntiCanvas::OnFrame() {
  using framework::InputManager;
  auto* window = Windows().CurrentWindow();
  if (window && (InputManager::GetKeyDown(key::kEscape) || InputManager::GetKeyDown(kPadBack)))
    window->BackScreen();
}

struct AntiDarkModal : framework::DarkModal {};

COMPONENTS(AntiCanvas, AntiDarkModal, AntiScreen, AntiWindow)

}  // namespace compliance
