/*
 * Turns window names into live windows and keeps the open list and the overlay in step with them.
 * OpenWindow and CloseWindow find the window and tell it to show or close; the window then raises
 * the manager's signals, and the handlers added in Internal_Init update the list, the overlay and
 * the cache. The list holds names and the cache holds references, so finding an open window's
 * object takes a lookup in the cache.
 */
#include "framework/windows/window_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/builder.h"
#include "engine/ui/rect.h"
#include "framework/windows/dark_modal.h"

namespace framework {

WindowManager::WindowManager(std::string folder, std::string overlay)
    : folder_(std::move(folder)), overlay_template_(std::move(overlay)) {}

void WindowManager::Internal_Init(Object* parent) {
  // The exchange keeps a second call from adding the handlers again, which would run them twice
  // per event.
  if (std::exchange(_isInit, true)) return;
  const auto for_windows = [this](auto handle) {
    return [this, handle](WindowScreen& screen) {
      if (auto* window = dynamic_cast<BaseWindow*>(&screen)) (this->*handle)(*window);
    };
  };
  On_ShowingHandle.Add(for_windows(&WindowManager::List));
  On_ClosingHandle.Add(for_windows(&WindowManager::Unlist));
  // Waits for the closed event, the last step of SetClose, so a window is destroyed only after it
  // is hidden and its OnClosed has run.
  On_ClosedHandle.Add(for_windows(&WindowManager::Retire));
  SetLayer(parent);
}

void WindowManager::SetLayer(Object* parent) {
  // Must come first, because CreateOverlay loads the overlay under this parent.
  _windowLayerParent = parent;
  CreateOverlay();
}

void WindowManager::RegisterWindow(const ScreenCacheCfg& entry) {
  if (cacheWindowCfgs.emplace(entry.screenName, entry).second) return;
  log::Error("重复注册ScreenName：{}", entry.screenName);
  throw std::invalid_argument(fmt::format("the window \"{}\" is registered already", entry.screenName));
}

void WindowManager::OpenWindow(const std::string& name, bool close_current, const ScreenArgs& args) {
  if (!CheckInit()) return;
  if (close_current) CloseCurrentWindow();
  BaseWindow* window = name.empty() ? nullptr : GetWindow(name);
  if (!window) return;
  window->SetTopDepth();
  window->SetScreenShow(args);
}

void WindowManager::CloseWindow(const std::string& name) {
  if (BaseWindow* window = name.empty() ? nullptr : GetWindow(name)) window->SetScreenClose();
}

void WindowManager::OpenOrCloseWindow(const std::string& name) {
  if (IsWindowShow(name)) {
    CloseWindow(name);
  } else {
    OpenWindow(name);
  }
}

void WindowManager::CloseAllWindows() {
  // Walks a copy, since closing a window makes Unlist erase its name from the list.
  for (const std::string& name : std::vector(showWindowList)) CloseWindow(name);
}

BaseWindow* WindowManager::GetWindow(const std::string& name) {
  if (!CheckInit()) return nullptr;
  if (BaseWindow* cached = Cached(name)) return cached;

  const auto entry = cacheWindowCfgs.find(name);
  // With the folder "UI/Windows/", an unregistered "Shop" loads "UI/Windows/Shop"; registered with
  // the resource "ShopBig", it loads "UI/Windows/ShopBig".
  Object* object = Load(folder_ + (entry == cacheWindowCfgs.end() ? name : entry->second.resourceName));
  if (!object) return nullptr;
  BaseWindow* window = object->TryGet<BaseWindow>();
  if (!window) {
    log::Error("{}预制未添加VaroWindow脚本!", name);
    return nullptr;
  }
  window->screenName = name;
  cacheWindows[name] = window;
  return window;
}

bool WindowManager::IsWindowShow(std::string_view name) const {
  return std::ranges::find(showWindowList, name) != showWindowList.end();
}

BaseWindow* WindowManager::CurrentWindow() {
  return showWindowList.empty() ? nullptr : GetWindow(CurrentWindowName());
}

void WindowManager::CleanWindowCache() {
  for (const auto& [name, window] : std::map(cacheWindows)) {
    // Both tests count: while closing, a window has left the list but is still open, and after a
    // bare SetClose it is closed but still listed.
    if (!window || IsWindowShow(name) || !window->IsClosed()) continue;
    cacheWindows.erase(name);
    window->Self().Destroy();
  }
}

Object* WindowManager::Load(const std::string& path) const {
  if (!HasTemplate(path)) {
    log::Error("未找到预制:{}", path);
    return nullptr;
  }
  Object& object = Instantiate(path, _windowLayerParent.Or(SceneRoot()));
  if (auto* rect = object.TryGet<Rect>()) {
    rect->ClearOffsets();
  } else {
    object.SetLocalPosition(Vec3(0));
  }
  return &object;
}

BaseWindow* WindowManager::Cached(const std::string& name) const {
  // An empty reference gives null like an unknown name, so GetWindow loads the window again and
  // replaces the entry.
  const auto found = cacheWindows.find(name);
  return found == cacheWindows.end() ? nullptr : found->second.get();
}

void WindowManager::List(const BaseWindow& window) {
  if (!IsWindowShow(window.screenName)) showWindowList.push_back(window.screenName);
  On_WindowChangeHandle();
  // The overlay may have gone down with an earlier scene.
  if (darkModal) {
    UpdateOverlay();
  } else {
    CreateOverlay();
  }
}

void WindowManager::Unlist(const BaseWindow& window) {
  std::erase(showWindowList, window.screenName);
  On_WindowChangeHandle();
  UpdateOverlay();
}

void WindowManager::Retire(BaseWindow& window) {
  if (!window.donotCache) return;
  cacheWindows.erase(window.screenName);
  window.Self().Destroy();
}

void WindowManager::CreateOverlay() {
  if (darkModal) darkModal->Self().Destroy();
  Object* overlay = Load(overlay_template_);
  if (!overlay) return;
  overlay->SetName("DarkModal");
  darkModal = overlay->Get<DarkModal>();
  UpdateOverlay();
}

void WindowManager::UpdateOverlay() {
  if (!darkModal) return;
  // Newest first: with A and B modal and C not, opened in that order, C is passed over and the
  // overlay goes to B.
  for (auto name = showWindowList.rbegin(); name != showWindowList.rend(); ++name) {
    BaseWindow* window = Cached(*name);
    if (window && window->modal) return darkModal->Show(window);
  }
  darkModal->Close();
}

}  // namespace framework
