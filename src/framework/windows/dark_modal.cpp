#include "framework/windows/dark_modal.h"

namespace framework {

void DarkModal::Show(BaseWindow* window) {
  bindWindow = window;
  Self().Show();
  if (!window) return;

  Object& parent = window->Self().Parent();
  if (&Self().Parent() != &parent) Self().SetParent(parent, Object::Keep::kLocal);
  // Out of the way first, so that the window's depth does not count the overlay.
  Self().SetIndexInParent(parent.ChildCount() - 1);
  Self().SetIndexInParent(window->Depth());
  _currentDepth = Self().IndexInParent();
  darkImage->color.a = window->modalAlpha;
}

void DarkModal::Close() {
  bindWindow = nullptr;
  Self().Hide();
}

void DarkModal::OnClickDarkModal() {
  if (bindWindow) bindWindow->ClickDarkModal();
}

COMPONENTS(DarkModal)

}  // namespace framework
