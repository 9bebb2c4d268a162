/*
 * Takes the game from its first frame to a loaded save. FindParts gathers the scene's shared
 * objects into GameManager and must have run before OnFirstFrame, which uses them to set up
 * characters, input and camera and then starts the login. The login answers through two callbacks:
 * success loads slot "0" and the texts and then starts the background routines, while failure
 * tries again until the attempts run out and a message takes the place of the title.
 */
#include "compliance/system/system.h"
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/scene/builder.h"
#include "engine/text/label.h"
#include "framework/save/file_save_data.h"
#include "framework/save/save_data_manager.h"
#include "framework/text/font_module.h"
#include "framework/windows/window_manager.h"
#include "game/director/game_director.h"
#include "game/stagecraft/fades.h"
#include "game/state/controls.h"

namespace director {
namespace {

constexpr int kLoginAttempts = 3;

/// Over the character's head, where his lines start.
Object& AddArrow(Object& speaks_from) {
  // The arrow becomes a sibling of the marker, so it is carried along with the character; its
  // position is copied just once, here.
  Object& arrow = Instantiate("UI/chosePlayerArrow", speaks_from.Parent());
  arrow.SetPosition(speaks_from.Position());
  return arrow;
}

}  // namespace

// What the root's file holds is found as it is built, so that a part renamed there is a fault of the file.
void GameDirector::FindParts() {
  if (login_failure) failure_text_ = login_failure->Child("Text").Get<Label>();
  FindSharedObjects(Self().Get<GameManager>());
}

void GameDirector::OnFirstFrame() {
  GameManager& game = Self().Get<GameManager>();
  // Done before the callbacks below are handed out, since they reach the manager through Game()
  // and not through this reference.
  game.BecomeInstance();
  // The language is asked for at each call and not stored, so a choice made later through
  // UI_Button::SetLanguage is picked up.
  Shared<framework::LanguageSource>().current = [] { return Game().Language(); };
  SetUpCharacters(game);
  SetUpInput(game);
  HideIfSet(game._test);
  _fpsText->Hide();
  FitCamera();
  App().frame_rate_target = 60;
  for (Object& track : Self().Children()) track.Show();

  // Kept in a member because StartLogin uses it again for each further attempt; it has to be set
  // before the first one.
  loginFlow = framework::LoginFlow::CreateLoginFlow(false);
  StartLogin();
}

// The paths start from the parent of the director's own object, so that object must stay a direct
// child of the file's root.
void GameDirector::FindSharedObjects(GameManager& game) {
  const Object& file = Self().Parent();
  game._mainCamera = file.Child("Main Camera");
  game._blackMask = file.Child("Main Camera/blackMask");
  game._clickEffectFolder = file.Child("clickEffectFolder");
  game._openBagUseItems = file.Child("Main Camera/openBagUseItems");
  // The assignment gives back the link, which is dereferenced at once, so the canvas must exist
  // before the lookups under it.
  const Object& canvas = *(game._UI_Canvas = file.Child("Canvas"));
  _fpsText = canvas.Child("fpsText");
  game._icon_bag = canvas.Child("bagIcon");
  game._icon_menu = canvas.Child("menuIcon");
  game._UI_bag = canvas.Child("bag");
  game._UI_menu = canvas.Child("menu");
  game._UI_save = canvas.Child("save");
  game._UI_achievement = canvas.Child("achievement");
  game._UI_setting = canvas.Child("setting");
  game._UI_language = canvas.Child("language");
  game._UI_popupMessage = canvas.Child("popupMessage");
  game.popup_text = game._UI_popupMessage->Child("Text");
  game.popup_text->Get<Label>();
  game._UI_achievementPopup = canvas.Child("achievementPopup");
  const Object& popup = *game._UI_achievementPopup;
  achievement_popup_ = {popup.Child("pic").Get<SpriteRenderer>(),
                        popup.Child("text1").Get<interface::showText>(),
                        popup.Child("text2").Get<interface::showText>()};
  game._UI_headIcon = canvas.Child("headIcon");
  game._UI_option = canvas.Child("option");
  game._UI_saving = canvas.Child("saving");
  // These two are what UI_bag::OwnUse returns. For the helmet it is the first child of "30helmet",
  // not that object itself.
  game.picture_book = game._openBagUseItems->Child("58book");
  game.putting_on_helmet = game._openBagUseItems->Child("30helmet").Child(0);
  FindCharacters(game, file);
}

// The boy and the dog come first, because the other parts are looked up beneath them. DressBoy
// relies on the order of the hat's children: 0 is shown for the helmet, 1 for the costume.
void GameDirector::FindCharacters(GameManager& game, const Object& file) {
  game._boy = file.Child("player");
  game._dog = file.Child("dog");
  _hat = game._boy->Child("scale/body/head/hat");
  _cloak = game._boy->Child("scale/body/cloak");
  game.boy_hand = game._boy->Child("scale/body/hand2_1/hand2_2/hand2_3");
  game.boy_speaks_from = game._boy->Child("other/chatPosition");
  game.boy_torch_fire = game._boy->Child("scale/other/torch/fire");
  game.dog_speaks_from = game._dog->Child("other/chatPosition");
  _dogItems = game._dog->Child("scale/body/head/items");
  const Object& hand_over = game._boy->Child("other/dogGiveItem");
  hand_over_ = {hand_over.Child("item").Get<SpriteRenderer>(),
                hand_over.Child("collider").Get<colliderForPlayer>(), hand_over.Child("tips"),
                hand_over.Child("itemMoveUI").Get<en_changeGm>()};
}

// Needs the two markers that FindCharacters stored. Play begins with the boy.
void GameDirector::SetUpCharacters(GameManager& game) {
  game._boyArrow = AddArrow(*game.boy_speaks_from);
  game._dogArrow = AddArrow(*game.dog_speaks_from);
  game._player = game._boy;
  game._playerSpeed = 3;
}

// On a platform that is neither phone nor console the control type keeps the value it already had.
void GameDirector::SetUpInput(GameManager& game) {
  const Platform platform = Env().platform;
  Shared<Screen>().cursor_visible = !IsConsole(platform);
  if (IsPhone(platform)) game._controlType = kTouch;
  // A console has nothing but its pads, so the game starts ready for one.
  if (IsConsole(platform)) game._controlType = kPad;
  // Other platforms, phones and computers among them, leave the controller type as it was.
  if (platform == Platform::kSwitch) game._controllerType = 2;
  if (platform == Platform::kPs4 || platform == Platform::kPs5) game._controllerType = 1;

  using framework::BaseInputController;
  // Both handlers are attached before the login starts, so a pad that is plugged in or pulled out
  // while the save loads is noticed too.
  BaseInputController::deviceChangeAddHandle().Add(*this,
                                                   std::bind_front(&GameDirector::ChangAddControl, this));
  BaseInputController::deviceChangeRemoveHandle().Add(
      *this, std::bind_front(&GameDirector::ChangRemoveControl, this));
  InputManager::RumblePlayer() = [](int id, const std::function<void()>& done) {
    Game().GamepadVibarate(id, done);
  };
}

// Also called by LoginFail for another try. Both callbacks hold a bare pointer to this director,
// so it must live until the flow has answered.
void GameDirector::StartLogin() {
  loginFlow->StartLogin([this] { LoginSuccess(); }, [this](const std::string& reason) { LoginFail(reason); });
}

void GameDirector::LoginSuccess() {
  // Attached before the load below, so that saves from this point on play the animation.
  framework::SaveDataManager::Default().OnSavingHandle.Add(
      *this, [](const std::string&) { Game()._UI_saving->Get<Animator>().Play("1"); });
  Game()._void_load("0", false);
  Game()._loadCSV();
  // Started only after the load, because the routines read saved cells: _IE_update dresses the boy
  // from _save_scene, and _IE_dogFollow looks at _save_game.
  for (const auto routine :
       {&GameDirector::_IE_update, &GameDirector::_IE_update2, &GameDirector::_IE_update3,
        &GameDirector::_IE_update4, &GameDirector::_IE_dogFollow, &GameDirector::_IE_playerRandomAction,
        &GameDirector::_IE_CheckAnti}) {
    Start(routine);
  }
  ShowIfSet(after_login);
}

void GameDirector::LoginFail(const std::string& reason) {
  // The count goes up before it is compared. Starting from 0, the first and second failures give 1
  // and 2 and try again; the third gives 3 and falls through to the message.
  if (++logins_failed_ < kLoginAttempts) return StartLogin();

  log::Warning("the save cannot be loaded: {}", reason);
  GameManager& game = Game();
  // No save has supplied a language at this point, so the system's is used. It is set before the
  // texts are loaded and the font is chosen for the message.
  game._language = static_cast<int>(SystemLanguageId());
  game._loadCSV();
  // The cast is to a reference, so a store that does not keep its data in files throws
  // std::bad_cast here. The paths in the message exist only for a file store.
  const auto& store = dynamic_cast<const framework::SaveDataForFile&>(framework::SaveDataManager::Default());
  Label& label = *failure_text_;
  label.text = fmt::format("{}\n{}\n\n{}\n{}", game._array_UI.First("loginFailedFile"), store.GetFilePath(),
                           game._array_UI.First("loginFailedBackups"), store.BackupFolderPath());
  framework::UseLanguageFont(label, game.Language());
  login_failure->Show();
  // The screen is still dark from the start, and the title that would have lifted it never comes.
  stagecraft::FadeFromBlack();
}

// Starts with the other routines after a successful login, then waits two seconds. StartSystem
// runs only if the kit reports that it has initialised; the window control and isTextPro are set
// either way.
Routine GameDirector::_IE_CheckAnti() {
  co_await Seconds(2);
  compliance::Kit().InitSystem();
  if (compliance::Kit().HasInit()) compliance::Kit().StartSystem();
  Shared<framework::WindowControl>().Internal_Init();
  Game().isTextPro = true;
}

COMPONENTS(GameDirector)

}  // namespace director
