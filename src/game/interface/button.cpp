/*
 * Turns a press on a button into its effect. _mouseDown looks the button's _buttonName up in
 * kActions and runs the function found there, which works on GameManager, the bag or the save
 * panel; after that it shows and hides the objects linked to the button. Check refuses a button
 * whose press would do nothing, so a new name in a scene needs an entry in the table. Buttons for
 * cells, slots and answers share one name each and are told apart by the number that is their
 * object's name.
 */
#include "game/interface/button.h"

#include <map>

#include "engine/core/application.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "framework/save/save_data_manager.h"
#include "game/interface/bag.h"
#include "game/interface/choices.h"
#include "game/interface/save_panel.h"
#include "game/stagecraft/fades.h"

namespace interface {
namespace {

/// What a press does; it is given the button's object.
using Action = void (*)(Object&);

// std::stoi throws if the name does not begin with a number, so these objects must be named by
// number: bag cells from 0, save slots from 1.
int NumberOf(const Object& button) { return std::stoi(button.Name()); }

// The title.

/// An action that waits while a window covers the title.
template <Action kAction>
void OnTitle(Object& button) {
  // The wrapped action is a template argument, not a captured value, so that each wrapper remains
  // a plain function that fits in the table.
  const GameManager& game = Game();
  if (game._settingOpen || game._exitGameOpen || game._startNewGameWarningOpen ||
      game._UI_language->IsActive())
    return;
  kAction(button);
}

void StartNewGame(Object&) { Game().StartNewGame("act1"); }
// Warning() is filled in by FindParts for the button called "newGame" only, so this action belongs
// to that name.
void AskFromTitle(Object& button) { AskForNewGame(button.Get<UI_Button>().Warning()); }
void ContinueGame(Object&) { Game().ContinueGame(); }
void ShowSettings(Object&) { Game()._UI_setting->Show(); }
void AskToQuit(Object&) { Game()._UI_gameQuit->Show(); }

void Quit(Object&) {
  // Counts only while the question about quitting is open.
  if (!Game()._exitGameOpen) return;
  log::Info("quitConfirm");
  App().Quit();
}

// The icons and the menu.

void ToggleBag(Object&) { Game()._playerCanMove() ? BrowseBag() : Game()._UI_bag->Hide(); }

void ChooseCell(Object& button) {
  // A cell without an item has its picture hidden by ShowPage, and _3x3 turns down empty cells as
  // well.
  if (button.IsActive()) Bag()._3x3(NumberOf(button));
}

void ChooseBoy(Object&) {
  if (Game()._playerCanMove() && !Game().IsBoyPlaying()) Game()._chooseBoy();
}

void ChooseDog(Object&) {
  if (Game()._playerCanMove() && Game().IsBoyPlaying()) Game()._chooseDog();
}

void LeaveForTitle(Object&) {
  FadeFromBlack();
  Game().ReturnToTitle();
}

// One function per language, since an Action has no room for an argument. The enum's number is
// what gets saved, so renumbering it would change the meaning of stored settings.
template <LanguageId kLanguage>
void Speak(Object&) {
  UI_Button::SetLanguage(static_cast<int>(kLanguage));
}

// The slots.

UI_save& SavePanel() { return Game()._UI_save->Get<UI_save>(); }

// Only marks the slot; nothing is saved or loaded until SaveOrLoad runs from the confirm button.
// That button's first child is shown for saving, its second for loading.
void ChooseSlot(Object& button) {
  UI_save& panel = SavePanel();
  panel._choose = NumberOf(button);
  Object& confirm = panel.Confirm();
  confirm.Show();
  confirm.Child(0).SetShown(panel._mode == UI_save::kSave);
  confirm.Child(1).SetShown(panel._mode != UI_save::kSave);
  confirm.SetPosition(button.Position() + Vec3(0, -1.5f, 0));
  Object& frame = panel.Frame();
  frame.Show();
  // The frame is placed in local space, unlike the confirm button above, so it must share the
  // slot's coordinate space.
  frame.SetLocalPosition(button.LocalPosition());
}

void SaveOrLoad(Object&) {
  GameManager& game = Game();
  // No slot has been chosen yet. This also keeps slot "0", which LoginSuccess loads, out of reach
  // of the panel.
  if (SavePanel()._choose < 1) return;
  const std::string slot = std::to_string(SavePanel()._choose);
  if (SavePanel()._mode == UI_save::kLoad) {
    // Confirming an empty slot does nothing, and the panel stays open.
    if (!GameManager::SavedScene(slot).empty()) game._void_load(slot, true);
    return;
  }

  // Asked before the panel and the menu are closed, and kept, because both the save and the
  // message depend on the same answer.
  const bool allowed = game.CanSaveNow();
  if (allowed) game._void_save(slot);
  game._UI_save->Hide();
  game.ShowMenu(false);
  const std::string_view message = allowed ? "saved" : "cantSave";
  game.ShowPopup(game._array_UI.First(message, message));
}

// The offer to skip the duel.

void SkipDuel(Object& button) {
  // Found by name when pressed; Check looks for the same name beforehand, so the two must be
  // changed together.
  Find("bossJumpOut").Child(0).Show();
  button.Parent().Hide();
}

void FightOn(Object& button) {
  Find("s34_2_gameManager").Call("StartBout");
  button.Parent().Hide();
}

// The keys are the names that scenes give their buttons, so renaming one here means renaming it
// there. Lambdas may be used as long as they capture nothing, since only then do they convert to
// an Action.
const std::map<std::string_view, Action> kActions{
    {"newGame", OnTitle<AskFromTitle>},
    {"continueGame", OnTitle<ContinueGame>},
    {"setting", OnTitle<ShowSettings>},
    {"quitGame", OnTitle<AskToQuit>},
    {"quitConfirm", Quit},
    {"startNewGameConfirm", StartNewGame},
    {"bagIcon", ToggleBag},
    {"bagUIRight", [](Object&) { Bag()._rightPage(); }},
    {"bagUILeft", [](Object&) { Bag()._leftPage(); }},
    {"bagUIItemIcon", ChooseCell},
    {"bagUIConfirm", [](Object&) { Bag()._useItems(); }},
    {"menuIcon", [](Object&) { Game().ShowMenu(Game()._playerCanMove()); }},
    {"menu_save", [](Object&) { SavePanel().Open(UI_save::kSave); }},
    {"menu_load", [](Object&) { SavePanel().Open(UI_save::kLoad); }},
    {"menu_achievement", [](Object&) { Game()._UI_achievement->Show(); }},
    {"menu_setting", ShowSettings},
    {"menu_exit", LeaveForTitle},
    {"saveIcon", ChooseSlot},
    {"save_confirm", SaveOrLoad},
    {"headIcon_boy", ChooseBoy},
    {"headIcon_dog", ChooseDog},
    {"language_chs", Speak<LanguageId::ChineseSimplified>},
    {"language_cht", Speak<LanguageId::ChineseTraditional>},
    {"language_en", Speak<LanguageId::English>},
    {"language_ge", Speak<LanguageId::German>},
    {"language_ru", Speak<LanguageId::Russian>},
    {"language_fr", Speak<LanguageId::French>},
    {"language_ja", Speak<LanguageId::Japanese>},
    {"language_sp", Speak<LanguageId::Spanish>},
    {"language_ko", Speak<LanguageId::Korean>},
    {"option", [](Object& button) { button.Parent().Get<option>().Answer(NumberOf(button)); }},
    {"skipGameConfirm", SkipDuel},
    {"skipGameCancel", FightOn},
};

}  // namespace

// The path climbs two levels, so the warning has to be a sibling of the title button's parent.
Object& NewGameWarning(const Object& title_button) { return title_button.Child("../../startNewGameWarning"); }

// A new game starts without a question only if item 0 has not been found and slot "0" holds no
// scene. Either sign of an earlier game brings up the warning, whose confirm button then leads to
// StartNewGame.
void AskForNewGame(Object& warning) {
  if (Game()._save_items[0] == kNotFound && GameManager::SavedScene("0").empty())
    return StartNewGame(warning);
  warning.Show();
  log::Info("{}", warning.Name());
}

// Other buttons leave these links unset, so _showSaveIconPic may run for "saveIcon" alone. The
// time lies beneath the caption and disappears with it.
void UI_Button::FindParts() {
  if (_buttonName == "newGame") warning_ = NewGameWarning(Self());
  if (_buttonName == "saveIcon") {
    picture_ = Self().Child("picture");
    caption_ = Self().Child("caption");
    time_ = caption_->Child("time");
  }
}

void UI_Button::Check() const {
  // The duel's offer finds the scene's parts by name.
  if (_buttonName == "skipGameConfirm") CheckNamedInTree(Self(), "bossJumpOut");
  if (_buttonName == "skipGameCancel") CheckNamedInTree(Self(), "s34_2_gameManager");
  // An unknown name is accepted if the button shows or hides something; an empty name is accepted
  // in any case.
  if (_showObject || _hideObject || _buttonName.empty() || kActions.contains(_buttonName)) return;
  throw SceneError("the button \"{}\" does nothing", _buttonName);
}

void UI_Button::OnActivate() {
  // Runs at each activation, so a slot that was saved meanwhile shows its new picture when the
  // panel is opened again.
  if (_buttonName == "saveIcon") After(0.03f, &UI_Button::_showSaveIconPic);
}

void UI_Button::OnPointerEnter(const PointerEvent&) {
  if (!_buttonChoosePic) return;
  _buttonChoosePic->Show();
  _buttonChoosePic->MoveTo(Self().Position());
}

void UI_Button::_mouseDown() {
  // The action runs first, so the linked objects have the last word on what is visible.
  if (const auto action = kActions.find(_buttonName); action != kActions.end()) action->second(Self());
  ShowIfSet(_showObject);
  HideIfSet(_hideObject);
}

// The language is set before _loadText is called, and it is stored at once instead of waiting for
// a game save.
void UI_Button::SetLanguage(int languageId) {
  Game()._language = languageId;
  framework::SaveDataManager::SetData("language", languageId);
  Game()._loadText();
}

void UI_Button::_showSaveIconPic() {
  const std::string& slot = Self().Name();
  const std::string scene = GameManager::SavedScene(slot);
  // A reference, so the assignments below change the renderer's own sprite.
  Sprite& picture = picture_->Get<SpriteRenderer>().sprite;
  picture = Sprite::TryNamed("UI/savePic/" + scene);
  // A slot whose scene has no picture gets picture 0.
  if (!picture) picture = Sprite::Named("UI/savePic/0");
  caption_->SetShown(!scene.empty());
  // Slot 3 keeps its time under the key "3time"; without an entry the label is left blank.
  time_->Get<Label>().text = framework::SaveDataManager::GetData(slot + "time", "");
}

COMPONENTS(UI_Button)

}  // namespace interface
