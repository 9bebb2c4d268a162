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

Object& AddArrow(Object& actor) {
  Object& other = actor.Child("other");
  Object& arrow = Instantiate("UI/chosePlayerArrow", other);
  arrow.SetPosition(other.Child("chatPosition").Position());
  return arrow;
}

}  // namespace

void GameDirector::FindParts() {
  if (login_failure) failure_text_ = login_failure->Child("Text").Get<Label>();
}

void GameDirector::OnFirstFrame() {
  GameManager& game = Self().Get<GameManager>();
  game.BecomeInstance();
  Shared<framework::LanguageSource>().current = [] { return Game().Language(); };
  FindSharedObjects(game);
  SetUpCharacters(game);
  SetUpInput(game);
  HideIfSet(game._test);
  _fpsText->Hide();
  FitCamera();
  App().frame_rate_target = 60;
  for (Object& track : Self().Children()) track.Show();

  loginFlow = framework::LoginFlow::CreateLoginFlow(false);
  StartLogin();
}

void GameDirector::FindSharedObjects(GameManager& game) {
  game._mainCamera = Find("Main Camera");
  game._blackMask = Find("blackMask");
  game._clickEffectFolder = Find("clickEffectFolder");
  game._openBagUseItems = Find("openBagUseItems");
  _fpsText = Find("fpsText");

  const Object& canvas = *(game._UI_Canvas = Find("Canvas"));
  game._icon_bag = canvas.Child("bagIcon");
  game._icon_menu = canvas.Child("menuIcon");
  game._UI_bag = canvas.Child("bag");
  game._UI_menu = canvas.Child("menu");
  game._UI_save = canvas.Child("save");
  game._UI_achievement = canvas.Child("achievement");
  game._UI_setting = canvas.Child("setting");
  game._UI_language = canvas.Child("language");
  game._UI_popupMessage = canvas.Child("popupMessage");
  game._UI_achievementPopup = canvas.Child("achievementPopup");
  game._UI_headIcon = canvas.Child("headIcon");
  game._UI_option = canvas.Child("option");
  game._UI_saving = canvas.Child("saving");
}

void GameDirector::SetUpCharacters(GameManager& game) {
  game._boy = Find("player");
  game._dog = Find("dog");
  _hat = game._boy->Child("scale/body/head/hat");
  _cloak = game._boy->Child("scale/body/cloak");
  _dogItems = game._dog->Child("scale/body/head/items");
  game._boyArrow = AddArrow(*game._boy);
  game._dogArrow = AddArrow(*game._dog);
  game._player = game._boy;
  game._playerSpeed = 3;
}

void GameDirector::SetUpInput(GameManager& game) {
  const Platform platform = Env().platform;
  Shared<Screen>().cursor_visible = !IsConsole(platform);
  if (IsPhone(platform)) game._controlType = kTouch;
  // A console has nothing but its pads, so the game starts ready for one.
  if (IsConsole(platform)) game._controlType = kPad;
  if (platform == Platform::kSwitch) game._controllerType = 2;
  if (platform == Platform::kPs4 || platform == Platform::kPs5) game._controllerType = 1;

  using framework::BaseInputController;
  BaseInputController::deviceChangeAddHandle().Add(*this,
                                                   std::bind_front(&GameDirector::ChangAddControl, this));
  BaseInputController::deviceChangeRemoveHandle().Add(
      *this, std::bind_front(&GameDirector::ChangRemoveControl, this));
  InputManager::RumblePlayer() = [](int id, const std::function<void()>& done) {
    Game().GamepadVibarate(id, done);
  };
}

void GameDirector::StartLogin() {
  loginFlow->StartLogin([this] { LoginSuccess(); }, [this](const std::string& reason) { LoginFail(reason); });
}

void GameDirector::LoginSuccess() {
  framework::SaveDataManager::Default().OnSavingHandle.Add(
      *this, [](const std::string&) { Game()._UI_saving->Get<Animator>().Play("1"); });
  Game()._void_load("0", false);
  Game()._loadCSV();
  for (const auto routine :
       {&GameDirector::_IE_update, &GameDirector::_IE_update2, &GameDirector::_IE_update3,
        &GameDirector::_IE_update4, &GameDirector::_IE_dogFollow, &GameDirector::_IE_playerRandomAction,
        &GameDirector::_IE_CheckAnti}) {
    Start(routine);
  }
  ShowIfSet(after_login);
}

void GameDirector::LoginFail(const std::string& reason) {
  if (++logins_failed_ < kLoginAttempts) return StartLogin();

  log::Warning("the save cannot be loaded: {}", reason);
  GameManager& game = Game();
  game._language = static_cast<int>(SystemLanguageId());
  game._loadCSV();
  const auto& store = dynamic_cast<const framework::SaveDataForFile&>(framework::SaveDataManager::Default());
  Label& label = *failure_text_;
  label.text = fmt::format("{}\n{}\n\n{}\n{}", game._array_UI.First("loginFailedFile"), store.GetFilePath(),
                           game._array_UI.First("loginFailedBackups"), store.BackupFolderPath());
  framework::UseLanguageFont(label, game.Language());
  login_failure->Show();
  // The screen is still dark from the start, and the title that would have lifted it never comes.
  stagecraft::FadeFromBlack();
}

Routine GameDirector::_IE_CheckAnti() {
  co_await Seconds(2);
  compliance::Kit().InitSystem();
  if (compliance::Kit().HasInit()) compliance::Kit().StartSystem();
  Shared<framework::WindowControl>().Internal_Init();
  Game().isTextPro = true;
}

COMPONENTS(GameDirector)

}  // namespace director
