#pragma once

#include <map>

#include "framework/windows/window_screen.h"

namespace framework {

class DarkModal;

/// Opens windows by name. It loads each from its template on first use and keeps it, lists the open ones in
/// opening order, and holds a dimming overlay just below the topmost modal one. It learns of opening and
/// closing from the screens' events, so it also follows windows that their own buttons close.
///
/// Each derived class is a manager of its own, `Shared<ThatClass>()`, which sees only the screens whose
/// `Manager()` it is. Until Internal_Init it only takes registrations.
class WindowManager {
 public:
  struct ScreenCacheCfg {
    std::string screenName;
    /// The template's name within the manager's folder. A window that is not registered goes by its own.
    std::string resourceName;
  };

  virtual ~WindowManager() = default;

  // What its screens announce, in this order.
  Signal<WindowScreen&> On_ShowingHandle;
  Signal<WindowScreen&> On_ShowedHandle;
  Signal<WindowScreen&> On_ClosingHandle;
  Signal<WindowScreen&> On_ClosedHandle;
  /// Raised whenever a window opens or closes.
  Signal<> On_WindowChangeHandle;

  /// Only the first call counts. Without a parent, windows go to the top of the current scene.
  void Internal_Init(Object* parent = nullptr);
  virtual bool CheckInit() const { return _isInit; }
  /// A name that is taken is logged, and is a std::invalid_argument.
  void RegisterWindow(const ScreenCacheCfg& entry);

  /// A window that is open already only comes to the front.
  void OpenWindow(const std::string& name, bool close_current = false, const ScreenArgs& args = {});
  void CloseWindow(const std::string& name);
  void CloseCurrentWindow() { CloseWindow(CurrentWindowName()); }
  void OpenOrCloseWindow(const std::string& name);
  /// Oldest first.
  void CloseAllWindows();

  /// Loads the window if need be. Null, with an error in the log, when its template does not give one.
  BaseWindow* GetWindow(const std::string& name);
  bool IsWindowShow(std::string_view name) const;
  bool IsCurrentWindow(std::string_view name) const { return name == CurrentWindowName(); }
  /// The window opened last; the empty name and null when none is open.
  std::string CurrentWindowName() const { return showWindowList.empty() ? "" : showWindowList.back(); }
  BaseWindow* CurrentWindow();
  const std::vector<std::string>& CurrentWindowList() const { return showWindowList; }

  /// Destroys the windows that are kept but closed.
  void CleanWindowCache();
  void CleanUICache() { CleanWindowCache(); }

 protected:
  /// `folder` holds the windows' templates and ends in a slash; `overlay` is the template of the overlay.
  WindowManager(std::string folder, std::string overlay);

  /// Sets the parent of the windows that are loaded from now on, and makes a new overlay there.
  void SetLayer(Object* parent);

 private:
  friend class BaseWindow;

  Object* Load(const std::string& path) const;
  BaseWindow* Cached(const std::string& name) const;
  void List(const BaseWindow& window);
  void Unlist(const BaseWindow& window);
  void Retire(BaseWindow& window);
  void CreateOverlay();
  void UpdateOverlay();

  std::string folder_;
  std::string overlay_template_;
  Link _windowLayerParent;
  std::vector<std::string> showWindowList;
  std::map<std::string, Ref<BaseWindow>> cacheWindows;
  std::map<std::string, ScreenCacheCfg> cacheWindowCfgs;
  Ref<DarkModal> darkModal;
  bool _isInit = false;
};

/// The game's window manager: `Shared<WindowControl>()`.
class WindowControl : public WindowManager {
 public:
  WindowControl() : WindowManager("UI/Windows/", "DarkModal") {}

  using WindowManager::SetLayer;
};

}  // namespace framework
