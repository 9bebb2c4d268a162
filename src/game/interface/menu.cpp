#include <algorithm>

#include "game/interface/button.h"
#include "game/interface/panel.h"
#include "game/stagecraft/sound.h"
#include "game/state/actor.h"

namespace interface {
namespace {

/// The column of entries that pauses the game.
struct UI_menu : Panel {
  /// In design pixels, so that the column stays on its board wherever a scene has taken the camera.
  static constexpr float kTop = 300;
  static constexpr float kSpacing = 120;

  int _choose = 0;
  Link _buttonChoose, _button, achievement_;
  std::vector<Link> _allButton;

  UI_menu() : Panel(&GameManager::_menuOpen) {}

  void FindParts() override {
    _buttonChoose = Self().Child("buttonChoose");
    _button = Self().Child("button");
    achievement_ = _button->Child("achievement");
  }

  void OnCreate() override {
    achievement_->SetShown(Game()._showAchievement);
    for (Object& entry : _button->Children()) {
      if (!entry.IsShown()) continue;
      entry.SetLocalPosition(
          Vec2(entry.LocalPosition().x, kTop - kSpacing * static_cast<float>(_allButton.size())));
      _allButton.emplace_back(entry);
    }
  }

  void OnOpen() override {
    Game().PutAwayAchievementPopup();
    SetWalking(*Game()._player, false);
    Halt(*Game()._player);
    _choose = 0;
    Highlight();
    _buttonChoose->SetShown(Game().UsesPad());
  }

  void OnFrame() override {
    const GameManager& game = Game();
    if (game._saveOpen || game._settingOpen || game._achievementOpen) return;
    if (BackPressed()) return Self().Hide();
    if (Pressed(PadButton::kA)) return _allButton.at(_choose)->Get<UI_Button>()._mouseDown();
    if (!_CanBeControlled || PushedY() == 0) return;

    CoolDown();
    const int wanted = std::clamp(_choose - PushedY(), 0, static_cast<int>(_allButton.size()) - 1);
    if (std::exchange(_choose, wanted) != wanted) PlaySound(Self());
    Highlight();
  }

  void Highlight() const {
    _buttonChoose->Show();
    _buttonChoose->MoveTo(_allButton.at(_choose)->Position());
  }
};

/// Allows or blocks saving.
struct canSave : Component {
  bool _enCanSave = false, _enCantSave = false;
  FIELDS(_enCanSave, _enCantSave)

  void OnActivate() override {
    if (GameManager::_instance() && (_enCanSave || _enCantSave))
      Game()._save_game[flag::kSavingBlocked] = _enCantSave;
  }
};

/// Takes the icons off the screen, and with them the menu, the bag and the change of character.
struct UiEnHide : Component {
  void OnActivate() override { Game()._save_game[flag::kHudHidden] = 1; }
};

struct UiEnShow : Component {
  void OnActivate() override { Game()._save_game[flag::kHudHidden] = 0; }
};

COMPONENTS(UI_menu, canSave, UiEnHide, UiEnShow)

}  // namespace
}  // namespace interface
