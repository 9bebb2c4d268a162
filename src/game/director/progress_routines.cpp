/*
 * Holds the director's slow background work, as routines that loop with a wait between rounds.
 * Every half second one of them refreshes the frame rate, records positions, readies the boy's
 * hand-over and announces new achievements; another saves the game every ten seconds when play
 * allows it. They work on the cells in GameManager, with WorldMap's tables saying which cell or
 * item belongs to what.
 */
#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/director/game_director.h"
#include "game/interface/show_text.h"
#include "game/stagecraft/counters.h"
#include "game/stagecraft/player_trigger.h"
#include "game/state/named_cells.h"

namespace director {
namespace {

/// Gets the boy ready to take what the dog has in his mouth.
void PrepareHandOver(GameManager& game, const Object& dog_items, const GameDirector::HandOver& hand_over) {
  const auto& gifts = Shared<WorldMap>().Gifts();
  const auto gift = std::ranges::find(gifts, game._save_scene[cell::kCarried], &WorldMap::Gift::carried);
  // When the carried cell matches no gift, the hand-over's parts stay as they were last set.
  if (gift == gifts.end()) return;

  hand_over.item->sprite = dog_items.Child(gift->carried - 1).Child(0).Get<SpriteRenderer>().sprite;
  // The text pairs the cell's number with the gift's: cell 7 and gift 3 would give "scene7=3".
  hand_over.trigger->_gm.at(0) = fmt::format("scene{}={}", int{cell::kCarried}, gift->carried);
  hand_over.trigger->Self().Show();
  hand_over.tips->SetLocalScale(2.2f - game._boy->LocalScale());
  hand_over.gives->_number = gift->item;
}

void _showAchievementPopup(const std::string& id, const GameDirector::AchievementPopup& parts) {
  Object& popup = *Game()._UI_achievementPopup;
  // Hiding first makes the Show below a fresh activation even if an earlier pop-up is still up,
  // and the parts change while it is hidden.
  popup.Hide();
  parts.picture->sprite = Sprite::Named("UI/achievementPopup/" + id);
  parts.title->_num = "achievement_" + id;
  parts.detail->_num = "achievement_" + id + "_detail";
  popup.Show();
}

void AnnounceAchievements(SceneCells& cells, const GameDirector::AchievementPopup& parts) {
  // The number is the achievement's place in the list, from 1, and names its picture and texts, so
  // it must advance for skipped entries too.
  for (int number = 1; const auto [reached, announced] : Shared<WorldMap>().Achievements()) {
    if (cells[reached] == 1 && cells[announced] == 0) {
      _showAchievementPopup(std::to_string(number), parts);
      // Marking the cell keeps the next tick, half a second later, from announcing the same
      // achievement again.
      cells[announced] = 1;
      GameManager::SaveAnnounced(reached, announced);
    }
    ++number;
  }
}

}  // namespace

void GameDirector::Check() const {
  for (const WorldMap::Achievement& achievement : Shared<WorldMap>().Achievements())
    CheckWrite(CellArray::scene, achievement.shown);
}

Routine GameDirector::_IE_update2() {
  GameManager& game = Game();
  while (true) {
    co_await Seconds(0.5f);
    // Each tick is guarded by itself, since the routine must last for the whole run.
    Guard([&] {
      if (Time().delta > 0) _fpsText->Get<Label>().text = std::to_string(static_cast<int>(1 / Time().delta));
      if (game._playerCanMove()) game.RecordPositions();
      PrepareHandOver(game, *_dogItems, hand_over_);
      if (game._showAchievement && !game.AchievementPopupWaits())
        AnnounceAchievements(game._save_scene, achievement_popup_);
    });
  }
}

// The automatic save.
Routine GameDirector::_IE_update3() {
  GameManager& game = Game();
  while (true) {
    co_await Seconds(10);
    // A round that falls while saving is not allowed is skipped, and the next try comes ten
    // seconds later.
    if (InPlayScene() && game._playerCanMove() && game._save_game[flag::kSavingBlocked] == 0)
      game._void_save("0");
  }
}

Routine GameDirector::_IE_test_boyToScene() {
  co_await Seconds(2);
  Game()._boyNowScene = Game()._dogNowScene = SceneName();
}

}  // namespace director
