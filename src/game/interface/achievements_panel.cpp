#include "game/interface/panel.h"
#include "game/state/world_map.h"

namespace interface {
namespace {

/// Shows a picture for each achievement that has been reached.
struct UI_achievement : Panel {
  Link _achievementPic;
  FIELDS(_achievementPic)

  UI_achievement() : Panel(&GameManager::_achievementOpen) {}

  void OnOpen() override {
    Game().PutAwayAchievementPopup();
    for (int picture = 0; const WorldMap::Achievement& cells : Shared<WorldMap>().Achievements()) {
      _achievementPic->Child(picture++).SetShown(Game()._save_scene[cells.reached] == 1);
    }
  }

  void OnFrame() override {
    if (Held(PadButton::kB) || EscapePressed()) Self().Hide();
  }
};

/// Reports an achievement to the platform.
struct UnLockAchievement : Component {
  AchievementId _AchievementID = AchievementId::achievement_1;
  FIELDS(_AchievementID)

  void OnFirstFrame() override { GameManager::UnLockAchievement(_AchievementID); }
};

COMPONENTS(UI_achievement, UnLockAchievement)

}  // namespace
}  // namespace interface
