/*
 * Copies the world state into the save store and back. A key is the slot's name, then the field,
 * then for cells an index, so item 5 of slot "0" lies under "0items5". The language and the
 * display settings carry no slot and are common to all of them. Loading fills the members first
 * and only then, if asked, leaves for the next scene with them.
 */
#include <fmt/chrono.h>

#include <charconv>

#include "engine/core/screen.h"
#include "framework/save/save_data_manager.h"
#include "game/state/game_manager.h"

namespace state {
namespace {

using Store = framework::SaveDataManager;

LanguageId LanguageFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::kChinese:
    case SystemLanguage::kChineseSimplified:
      return LanguageId::ChineseSimplified;
    case SystemLanguage::kChineseTraditional:
      return LanguageId::ChineseTraditional;
    case SystemLanguage::kGerman:
      return LanguageId::German;
    case SystemLanguage::kRussian:
      return LanguageId::Russian;
    case SystemLanguage::kFrench:
      return LanguageId::French;
    case SystemLanguage::kJapanese:
      return LanguageId::Japanese;
    case SystemLanguage::kSpanish:
      return LanguageId::Spanish;
    case SystemLanguage::kKorean:
      return LanguageId::Korean;
    // A system language without a case above starts in English.
    default:
      return LanguageId::English;
  }
}

void SaveCharacter(const std::string& prefix, const std::string& scene, Vec2 position) {
  Store::SetData(prefix + "NowScene", scene);
  Store::SetData(prefix + "NowPositionX", position.x);
  Store::SetData(prefix + "NowPositionY", position.y);
}

void LoadCharacter(const std::string& prefix, std::string& scene, Vec2& position) {
  scene = Store::GetData(prefix + "NowScene", std::string());
  position = {Store::GetData(prefix + "NowPositionX", 0.f), Store::GetData(prefix + "NowPositionY", 0.f)};
  // No scene reaches this far, and physics cannot work with what is not a number.
  if (!(glm::length(position) < 1000)) position = Vec2(0);
}

// The index is part of the key, so moving a cell to another index makes existing saves load into
// the wrong one.
void SaveCells(const std::string& prefix, const auto& cells) {
  for (int i = 0; i < cells.size(); ++i) Store::SetData(prefix + std::to_string(i), cells[i]);
}

/// A cell without a key keeps what it holds.
void LoadCells(const std::string& prefix, auto& cells) {
  for (int i = 0; i < cells.size(); ++i) cells[i] = Store::GetData(prefix + std::to_string(i), cells[i]);
}

/// In the form that speakers of the system's language are used to.
std::string TimeNow() {
  // gmtime adds no time zone, so the stamp shows what calendar() counts as it stands.
  const std::tm now = fmt::gmtime(static_cast<std::time_t>(Env().calendar().time_since_epoch().count()));
  switch (Env().language) {
    case SystemLanguage::kGerman:
    case SystemLanguage::kRussian:
      return fmt::format("{:%d.%m.%Y %H:%M:%S}", now);
    case SystemLanguage::kFrench:
    case SystemLanguage::kSpanish:
      return fmt::format("{:%d/%m/%Y %H:%M:%S}", now);
    default:
      return fmt::format("{:%Y/%m/%d %H:%M:%S}", now);
  }
}

}  // namespace

void GameManager::_void_save(const std::string& slot) {
  log::Info("存档");
  // While a state is pinned, the outgoing scene may still alter the members and SceneName() still
  // names that scene, so a save now would mix two games.
  if (_save_game[flag::kSavingBlocked] != 0 || pinned_) return;

  // Has to come before the characters are stored, or the slot would get the positions noted
  // earlier.
  RecordPositions();
  Store::SetData("language", _language);
  Store::SetData(slot + "choosePlayer", _choosePlayer);
  SaveCharacter(slot + "boy", _boyNowScene, _boyNowPosition);
  SaveCharacter(slot + "dog", _dogNowScene, _dogNowPosition);
  SaveCells(slot + "items", _save_items);
  SaveCells(slot + "scene", _save_scene);
  SaveCells(slot + "game", _save_game);
  Store::SetData(slot + "sceneName", SceneName());
  Store::SetData(slot + "doorNum", _doorNum);
  int number = 0;
  // The number stays 0 for slot "0" and for a name that does not begin with digits, and then no
  // time is written; slot "3" gets its time under "3time".
  std::from_chars(slot.data(), slot.data() + slot.size(), number);
  if (number > 0) Store::SetData(slot + "time", TimeNow());
}

void GameManager::_void_load(const std::string& slot, bool loadScene) {
  // A slot without this key gives 0, the boy.
  _choosePlayer = Store::GetData(slot + "choosePlayer", 0);
  if (_choosePlayer == 0) _player = _boy;
  if (_choosePlayer == 1) _player = _dog;
  LoadCharacter(slot + "boy", _boyNowScene, _boyNowPosition);
  LoadCharacter(slot + "dog", _dogNowScene, _dogNowPosition);
  // Items and scene cells are emptied first, so that a cell the slot lacks does not keep its value
  // from the game being left. The game cells are not emptied: there a missing key leaves the
  // present value.
  LoadCells(slot + "items", _save_items = {});
  LoadCells(slot + "scene", _save_scene = {});
  LoadCells(slot + "game", _save_game);
  _nextScene = SavedScene(slot);
  _atDoor = false;
  LoadLanguage();
  _resetPlayer();
  // Comes last because it pins a copy of the world state, and whatever was loaded after it would
  // be lost. ContinueGame passes false so that it can still choose the next scene itself.
  if (loadScene) LeaveWithThisState();
}

void GameManager::LoadLanguage() {
  // -1 stands for a missing key and fails the range test just as an unknown number does; either
  // way the system's language is taken and stored at once.
  _language = Store::GetData("language", -1);
  if (_language >= 0 && _language < kLanguageCount) return;
  _language = static_cast<int>(SystemLanguageId());
  Store::SetData("language", _language);
  Store::SaveNow();
}

LanguageId SystemLanguageId() { return LanguageFor(Env().language); }

void GameManager::SaveVolumes() const {
  // The keys are those that SaveCells writes for slot "0", so an ordinary load finds the volumes
  // there.
  for (const int volume : {flag::kSoundVolume, flag::kMusicVolume}) {
    Store::SetData(fmt::format("0game{}", volume), _save_game[volume]);
  }
}

void GameManager::SaveAnnounced(int reached, int announced) {
  // Asks the store and not the members, since the slot may lag behind the game being played.
  // Marking an achievement there that the slot has not reached would keep it from being announced
  // after a load.
  if (Store::GetData(fmt::format("0scene{}", reached), 0) == 1)
    Store::SetData(fmt::format("0scene{}", announced), 1);
}

// _void_save itself tests only the blocking flag and the pinned state, so a panel has to ask here
// first.
bool GameManager::CanSaveNow() const {
  return _save_game[flag::kSavingBlocked] == 0 && !_playerInAction && !_changingScene && !_optionOpen;
}

std::string GameManager::SavedScene(const std::string& slot) {
  return Store::GetData(slot + "sceneName", std::string());
}

void GameManager::SaveResolution(int width, int height) {
  Store::SetData("resolution_width", width);
  Store::SetData("resolution_height", height);
}

void GameManager::SaveFullScreenMode(bool full_screen) {
  Store::SetData("fullscreenmode", full_screen ? 1 : 0);
}

// Width and height each fall back on the present screen size when nothing is stored.
Size GameManager::GetResolution() {
  const Size now = Shared<Screen>().size;
  return {Store::GetData("resolution_width", now.x), Store::GetData("resolution_height", now.y)};
}

bool GameManager::GetFullScreenMode() {
  return Store::GetData("fullscreenmode", Shared<Screen>().full_screen ? 1 : 0) != 0;
}

}  // namespace state
