/*
 * Keeps the one game manager in shared storage and answers for it whether the characters may move,
 * which scene is active and what a text id says. BecomeInstance has to run before Game(), which
 * throws without it; it also hooks scene unloading, where a pinned world state is put back.
 * FindText_UI searches the rows that _loadCSV last read, so a change of _language shows there only
 * after another load.
 */
#include "game/state/game_manager.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "framework/text/font_module.h"

namespace state {
namespace {

constexpr int kTitleIndex = 3;

struct Instance {
  Ref<GameManager> manager;
};

}  // namespace

GameManager* GameManager::_instance() { return Shared<Instance>().manager.get(); }

GameManager& Game() {
  GameManager* game = GameManager::_instance();
  if (!game) throw SceneError("there is no GameManager");
  return *game;
}

const std::string& SceneName() { return Shared<Scenes>().ActiveName(); }

bool InPlayScene() { return Shared<Scenes>().ActiveIndex() > kTitleIndex; }

// A position of 3 or more in the list passes: of five scenes, 2 is refused and 3 accepted. Exists
// must be asked too, since find gives the end for an unknown name, and that distance of 5 would
// pass.
bool IsDestination(std::string_view scene) {
  const Scenes& scenes = Shared<Scenes>();
  return scenes.Exists(scene) &&
         std::ranges::find(scenes.Names(), scene) - scenes.Names().begin() >= kTitleIndex;
}

void GameManager::BecomeInstance() {
  Shared<Instance>().manager = this;
  Shared<Scenes>().unloaded.Add(*this, [this] { OnSceneUnloaded(); });
}

// The language panel has no flag of its own, so its object is asked.
bool GameManager::_playerCanMove() const {
  return _player && !_playerInAction && !_changingScene && !_bagOpen && !_menuOpen && !_saveOpen &&
         !_popupMessageOpen && !_optionOpen && !_isChangePlayer && !_UI_language->IsActive();
}

void GameManager::ShowPopup(const std::string& text) {
  _UI_popupMessage->Hide();
  popup_text->Get<Label>().text = text;
  _UI_popupMessage->Show();
}

void GameManager::PutAwayAchievementPopup() {
  if (_UI_achievementPopup) _UI_achievementPopup->Hide();
}

void GameManager::_loadCSV() {
  _array_chat = TextTable::Load(kChatTable, _language);
  _array_UI = TextTable::Load(kUiTable, _language);
}

std::string GameManager::FindText_UI(std::string_view id) {
  for (const TextTable::Row& row : Game()._array_UI.Rows()) {
    if (row.id == id) return row.text;
  }
  log::Info("ID 不存在");
  return {};
}

void GameManager::UpdateTextMesh(Object& object, LanguageId language) {
  if (Label* label = object.TryGet<Label>()) framework::FontModule::VerifyFont(*label, language);
}

COMPONENTS(GameManager)

}  // namespace state
