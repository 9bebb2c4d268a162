#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "game/state/game_manager.h"

namespace state {

void GameManager::StartNewGame(const std::string& scene) {
  _resetSave();
  _player = _boy;
  _nextScene = scene;
  _doorNum = 0;
  _atDoor = true;
  LeaveWithThisState();
}

void GameManager::ContinueGame() {
  if (SavedScene("0").empty()) return;
  _void_load("0", false);
  if (_choosePlayer == 0) _nextScene = _boyNowScene;
  if (_choosePlayer == 1) _nextScene = _dogNowScene;
  LeaveWithThisState();
}

void GameManager::ReturnToTitle() {
  _resetPlayer();
  _doorNum = 0;
  _nextScene = "start";
  LeaveWithThisState();
}

void GameManager::LeaveWithThisState() {
  _changingScene = true;
  _dogFollowToNextScene = false;
  pinned_ = static_cast<const WorldState&>(*this);
  Shared<Scenes>().Load("load");
}

void GameManager::OnSceneUnloaded() {
  // The component that would have cleared this has gone with its scene.
  _popupMessageOpen = false;
  if (!pinned_) return;

  // The menu can be opened in the middle of anything, by unplugging a pad.
  for (const Link& panel : {_UI_bag, _UI_option, _UI_achievementPopup}) panel->Hide();
  if (Object* book = _openBagUseItems->TryChild("58book")) book->Hide();
  _playerInAction = false;
  for (const Link& actor : {_boy, _dog}) actor->Get<Body>().kinematic = false;
  _resetPlayer();

  static_cast<WorldState&>(*this) = *std::exchange(pinned_, std::nullopt);
  _player = _choosePlayer == 1 ? _dog : _boy;
}

}  // namespace state
