#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "framework/text/language.h"
#include "game/state/achievements.h"
#include "game/state/texts.h"
#include "game/state/world_state.h"

namespace state {

using namespace engine;
using framework::kLanguageCount;
using framework::LanguageId;

enum class VibrationId { success, popupMessage, getItem };

/// The values of `_controlType`.
enum ControlType { kMouse, kTouch, kPad };

/// The one game-wide state object, which every component reads and writes. GameDirector, beside it on the
/// same object, sets it up and does what happens of its own accord.
struct GameManager : Component, WorldState {
  /// Null until the root scene has started.
  static GameManager* _instance();
  void BecomeInstance();

  bool _showAchievement = false;
  /// A review build, which withholds some prizes and effects.
  bool _isBanShu = false;
  /// The developer panel.
  Link _test;
  Link _sound_success, _sound_getItems;
  FIELDS(_showAchievement, _isBanShu, _test, _sound_success, _sound_getItems)

  // The characters.

  /// The one under control: `_boy` or `_dog`.
  Link _player;
  Link _boy, _dog;
  Link _boyArrow, _dogArrow;
  float _playerSpeed = 0;

  bool IsBoyPlaying() const { return _player == _boy; }
  bool IsDogInParty() const { return _save_game[flag::kDogInParty] == 1; }
  /// Notes where each character that is in this scene stands. While a scene is being set up the characters
  /// stand where nobody has placed them yet, so nothing is noted until the scene has placed them.
  void RecordPositions();
  /// Notes where the scene has just placed the characters.
  void RecordPlacedPositions();
  /// Hands control over, and changes to the scene that the character is in.
  void _chooseBoy();
  void _chooseDog();
  /// Shows who is under control, and holds the characters for half a second.
  void _refreshHeadChoose();
  /// Undoes whatever a scene may have done to the two figures.
  void _resetPlayer();

  // What holds the characters.

  bool _playerInAction = true;
  bool _changingScene = false;
  bool _isChangePlayer = false;
  bool _bagOpen = false, _menuOpen = false, _saveOpen = false, _popupMessageOpen = false, _optionOpen = false;

  /// The movement gate, which walking, triggers, hints and the automatic save wait for.
  bool _playerCanMove() const;
  /// Begins or ends a scripted action, during which the characters stand and touch no trigger.
  void HoldCharacters(bool hold);

  // What is open without holding them.

  bool _settingOpen = false, _achievementOpen = false, _exitGameOpen = false,
       _startNewGameWarningOpen = false;
  bool _bigPicOpen = false;

  // Input.

  int _controlType = kMouse;
  /// Whose button pictures to show: 2 Switch, 1 PlayStation, 0 any other.
  int _controllerType = 0;
  bool UsesPad() const { return _controlType == kPad; }

  void _GamepadVibrate(VibrationId id);
  void _GamepadVibrate(float low, float high, float time);
  /// What the desktop controller map calls for a rumble pattern.
  void GamepadVibarate(int id, const std::function<void()>& callback);

  // Hints and item use.

  std::vector<Link> _tipsList;
  Link _chooseTips;
  /// The item that the current hotspot expects, and what giving it shows.
  int _useItemsNum = 0;
  Link _useItemsShowObject;
  /// What another item shows in place of the bag's own reply, where the hotspot answers a wrong try itself.
  Link _wrongItemsShowObject;

  // The shared objects of the root scene.

  Link _mainCamera, _blackMask, _clickEffectFolder, _openBagUseItems;
  Link _UI_Canvas, _icon_bag, _icon_menu, _UI_headIcon;
  Link _UI_bag, _UI_menu, _UI_save, _UI_achievement, _UI_setting, _UI_language, _UI_gameQuit;
  Link _UI_popupMessage, _UI_achievementPopup, _UI_option, _UI_saving;
  /// Holds the label of the pop-up message.
  Link popup_text;
  /// What the bag's own uses show: the picture book, and the boy putting on the helmet.
  Link picture_book, putting_on_helmet;
  /// Where each character's lines start, the hand in which the boy carries the dog, and his torch's flame.
  Link boy_speaks_from, dog_speaks_from, boy_hand, boy_torch_fire;

  void ShowMenu(bool show) { _UI_menu->SetShown(show); }
  /// Shows the pop-up message anew with this text.
  void ShowPopup(const std::string& text);
  /// An achievement's pop-up comes down over the top of the screen, where the first answers and the banners
  /// of the menu and its panels lie. Each of them puts it away on opening, and the next one waits for them to
  /// close.
  bool AchievementPopupWaits() const { return _optionOpen || _menuOpen || _achievementOpen; }
  void PutAwayAchievementPopup();

  // Slots: "0" is the automatic one, "1" to "8" are the player's.

  /// Writes into the store, which writes the file in its own time.
  void _void_save(const std::string& slot);
  void _void_load(const std::string& slot, bool loadScene);
  /// Stores the two volumes in the automatic slot, and nothing else.
  void SaveVolumes() const;
  /// Stores in the automatic slot that an achievement has been announced, where that slot has it reached:
  /// a game continued from there, even from a moment when nothing else is saved, does not announce it again.
  static void SaveAnnounced(int reached, int announced);
  /// Whether a panel may save now: never half of a scripted action or a scene change.
  bool CanSaveNow() const;
  /// The scene that a slot was saved in; empty for an empty slot.
  static std::string SavedScene(const std::string& slot);

  // Leaving the game that is being played. The scene on its way out can no longer change the world state.

  void StartNewGame(const std::string& scene);
  /// Does nothing when the automatic slot is empty.
  void ContinueGame();
  void ReturnToTitle();

  // Texts.

  /// A LanguageId.
  int _language = 0;
  TextTable _array_chat, _array_UI;
  /// Whether speech bubbles use the rich label.
  bool isTextPro = false;

  LanguageId Language() const { return static_cast<LanguageId>(_language); }
  void _loadCSV();
  void _loadText() { _loadCSV(); }
  static std::string FindText_UI(std::string_view id);
  static std::string FindText_UI(int id) { return FindText_UI(std::to_string(id)); }
  /// Gives the object's label, if it has one, the font of a language.
  static void UpdateTextMesh(Object& object, LanguageId language);

  // Display settings, which belong to no slot.

  static void SaveResolution(int width, int height);
  static void SaveFullScreenMode(bool full_screen);
  static Size GetResolution();
  static bool GetFullScreenMode();

  /// Where a platform's achievement service would be told. Ours live in the scene cells alone.
  static void UnLockAchievement(AchievementId) {}

 private:
  void Choose(Object& chosen, Object& other, const std::string& scene);
  Routine _IE_refreshHeadChoose();
  Routine RequestRumble(VibrationId id);
  Routine RunMotors(float low, float high, float time);
  void LoadLanguage();
  void LeaveWithThisState();
  void OnSceneUnloaded();

  /// The state that the next scene is to find, whatever the outgoing one does on its way out.
  std::optional<WorldState> pinned_;
};

/// The game manager; a SceneError when there is none.
GameManager& Game();

/// The language that a first start takes from the system.
LanguageId SystemLanguageId();

/// The name of the active scene.
const std::string& SceneName();

/// Whether the active scene is part of the game proper, and not start-up, transition or title.
bool InPlayScene();

/// Whether a door or a save may lead there: it exists, and is the title or a scene after it.
bool IsDestination(std::string_view scene);

}  // namespace state
