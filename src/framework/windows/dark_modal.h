#pragma once

#include "engine/ui/image.h"
#include "framework/windows/window_screen.h"

namespace framework {

/// Dims everything behind a modal window, and takes the clicks that miss it.
class DarkModal : public WindowObject {
 public:
  Ref<Image> darkImage;
  FIELDS(darkImage)

  /// Moves to just below the window, and takes on its `modalAlpha`.
  void Show(BaseWindow* window);
  void Close();
  /// Its place among its siblings, as of the last Show.
  int CurrentDepth() const { return _currentDepth; }

  void OnClickDarkModal();
  ACTIONS(&DarkModal::OnClickDarkModal)

 private:
  Ref<BaseWindow> bindWindow;
  int _currentDepth = 0;
};

}  // namespace framework
