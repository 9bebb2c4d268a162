#include "engine/core/application.h"
#include "engine/ui/pointer_listener.h"
#include "game/interface/button.h"
#include "game/interface/button_cursor.h"
#include "game/interface/panel.h"
#include "game/state/actor.h"

namespace interface {
namespace {

/// Lays out the title's column of buttons, and holds the characters while it is up.
struct start_manager : Component {
  static constexpr int kContinue = 1, kQuit = 3;
  static constexpr float kSpacing = 163;

  Link _buttonChoosePic;
  std::vector<Link> _button;
  Ref<UI_buttonController> _buttonController;
  Link _gameQuitWindow;
  int _nowChoose = 0;
  FIELDS(_buttonChoosePic, _button, _buttonController, _gameQuitWindow)

  void OnFirstFrame() override {
    if (!GameManager::_instance() || Game()._UI_language->IsActive()) return;
    GameManager& game = Game();
    game._UI_gameQuit = _gameQuitWindow;
    game._playerInAction = true;
    Halt(*game._player);

    _buttonChoosePic->Show();
    _buttonChoosePic->MoveTo(_button.at(_nowChoose)->Position());
    if (Env().platform == Platform::kDesktop) _button.at(kQuit)->Show();
    if (GameManager::SavedScene("0").empty()) _button.at(kContinue)->Hide();
    _buttonController->_button = CloseUpColumn();
    _buttonController->Self().Show();
  }

  /// Moves the buttons that are shown together, and gives them.
  std::vector<Link> CloseUpColumn() const {
    std::vector<Link> shown;
    Vec2 place = _button[0]->LocalPosition();
    for (const Link& button : _button) {
      if (!button->IsActive()) continue;
      if (button != _button[0]) button->SetLocalPosition(place -= Vec2(0, kSpacing));
      shown.push_back(button);
    }
    return shown;
  }

  void OnFrame() override {
    if (!GameManager::_instance()) return;
    const GameManager& game = Game();
    _buttonController->_CanControl = !game._settingOpen && !game._startNewGameWarningOpen &&
                                     !_gameQuitWindow->IsActive() && !game._UI_language->IsActive();
  }

  void OnDeactivate() override {
    if (GameManager::_instance()) Game()._playerInAction = false;
  }
};

/// A title button for the pointer alone; the pad presses the UI_Button beside it. A new game replaces a saved
/// one only when the player says so, whichever way the button was pressed.
struct start_button : Component, PointerListener {
  std::string _buttonName;
  /// The quit window.
  Link _showObject;
  Link _buttonChooseBg;
  FIELDS(_buttonName, _showObject, _buttonChooseBg)

  Link warning_;

  void FindParts() override {
    if (_buttonName == "new") warning_ = NewGameWarning(Self());
  }

  static bool IsCovered() {
    return Game()._settingOpen || Game()._exitGameOpen || Game()._UI_language->IsActive();
  }

  void OnPointerDown(const PointerEvent&) override { _mouseDown(); }

  void _mouseDown() {
    if (IsCovered()) return;
    if (_buttonName == "new") AskForNewGame(*warning_);
    if (_buttonName == "continue") Game().ContinueGame();
    if (_buttonName == "setting") Game()._UI_setting->Show();
    if (_buttonName == "quit") _showObject->Show();
    if (_buttonName == "confirm") App().Quit();
    if (_buttonName == "cancel") Self().Parent().Hide();
  }

  void OnPointerEnter(const PointerEvent&) override {
    if (IsCovered() || !_buttonChooseBg) return;
    _buttonChooseBg->Show();
    _buttonChooseBg->MoveTo(Self().Position());
  }
};

/// The window that asks before quitting.
struct UI_exitGameOpen : Panel {
  UI_exitGameOpen() : Panel(&GameManager::_exitGameOpen) {}

  void OnFrame() override {
    if (Pressed(PadButton::kB)) Self().Hide();
  }
};

/// The window that asks before a new game replaces a saved one.
struct UI_startNewGameWarningOpen : Panel {
  UI_startNewGameWarningOpen() : Panel(&GameManager::_startNewGameWarningOpen) {}

  void OnFrame() override {
    if (BackPressed()) Self().Hide();
  }
};

/// The window that says why the game cannot start. It offers to quit, and cannot be closed.
struct UI_loginFailure : Panel {
  UI_loginFailure() : Panel(&GameManager::_exitGameOpen) {}
};

COMPONENTS(start_manager, start_button, UI_exitGameOpen, UI_startNewGameWarningOpen, UI_loginFailure)

}  // namespace
}  // namespace interface
