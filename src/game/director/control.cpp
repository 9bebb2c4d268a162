/*
 * Works once a frame: settles which input device is in use, passes its presses on to the bag, the
 * hints, the characters and the menu, then brings the icons, the dog's item picture and the camera
 * into line. The mode kept in _controlType decides whether ReadPad or the Escape key is read, and
 * neither is while _playerCanMove says no. The chosen hint is kept in GameManager, so stepping
 * through the hints, marking one and clicking it all work on the same selection.
 */
#include <algorithm>

#include "compliance/system/system.h"
#include "engine/core/screen.h"
#include "engine/graphics/camera.h"
#include "engine/physics/body.h"
#include "game/director/game_director.h"
#include "game/interface/bag.h"
#include "game/interface/hints.h"
#include "game/state/controls.h"
#include "game/state/named_cells.h"

namespace director {
namespace {

bool IsActive(const Link& object) { return object && object->IsActive(); }

// A nonzero flag shuts more than the icons: the bag, the change of character and the menu by Start
// or Escape ask here too.
bool IsHudAllowed(const GameManager& game) { return game._save_game[flag::kHudHidden] == 0; }

/// The keys move the axes too, but only a real pad asks for pad mode.
bool IsPadTakenUp() {
  for (int button = 0; button < 4; ++button) {
    if (InputManager::GetKeyDown(key::PadButton(button, 1))) return true;
  }
  return PushedY() != 0 && Shared<Input>().IsMovedByPad("Vertical");
}

void FollowDeviceInHand(GameManager& game) {
  if (game._controlType == kTouch) return;
  // Only the device that is not in use can change the mode: a mouse click ends pad mode, and a pad
  // press or push ends mouse mode.
  if (game.UsesPad() ? !InputManager::GetMouseButtonDown(0) : !IsPadTakenUp()) return;
  game._controlType = game.UsesPad() ? kMouse : kPad;
  // UsesPad is asked again after the switch, because the cursor follows the new mode.
  Shared<Screen>().cursor_visible = !game.UsesPad();
}

void ChooseNextHint(GameManager& game) {
  std::vector<Link> hints;
  std::ranges::copy_if(game._tipsList, std::back_inserter(hints), IsActive);
  if (hints.empty()) return;
  const auto chosen = std::ranges::find(hints, game._chooseTips);
  // With A, B and C shown, B leads to C and C back to A; a choice that is no longer shown gives A.
  game._chooseTips = chosen == hints.end() || chosen + 1 == hints.end() ? hints.front() : chosen[1];
}

void MarkChosenHint(const GameManager& game) {
  for (const Link& hint : game._tipsList) {
    if (hint && hint->ChildCount() > 0)
      hint->Child(0).Child(0).Child(0).SetShown(game.UsesPad() && hint == game._chooseTips);
  }
}

void ReadPad(GameManager& game) {
  // Any of these may close the gate on the ones after it.
  const auto pressed = [&](PadButton button) { return game._playerCanMove() && Pressed(button); };
  game._player->Get<Body>().velocity = Stick() * game._playerSpeed;
  if (pressed(PadButton::kY) && IsHudAllowed(game)) interface::BrowseBag();
  if (pressed(PadButton::kRightBumper)) ChooseNextHint(game);
  if (pressed(PadButton::kA) && !game._tipsList.empty() && IsActive(game._chooseTips)) {
    game._chooseTips->Get<interface::tips>()._click();
  }
  if (pressed(PadButton::kLeftBumper) && game.IsDogInParty() && IsHudAllowed(game)) {
    game.IsBoyPlaying() ? game._chooseDog() : game._chooseBoy();
  }
  if (pressed(PadButton::kStart) && IsHudAllowed(game)) game.ShowMenu(true);
}

void ShowHud(const GameManager& game, bool shown) {
  game._icon_bag->SetShown(shown);
  game._icon_menu->SetShown(shown);
  game._UI_headIcon->SetShown(shown && game.IsDogInParty());
}

void ReadDisplayKeys() {
  Screen& screen = Shared<Screen>();
  const auto window = [&](Size size) {
    screen.size = size;
    screen.full_screen = false;
  };
  if (InputManager::GetKeyDown('4')) screen.full_screen = false;
  if (InputManager::GetKeyDown('5')) screen.full_screen = true;
  if (InputManager::GetKeyDown('6')) window({1920, 1080});
  if (InputManager::GetKeyDown('7')) window({1920, 2080});
}

}  // namespace

void GameDirector::OnFrame() {
  // The compliance kit's windows stand over everything, and what is pressed meanwhile is for them alone.
  if (compliance::AntiAddictionSystem::IsBusy()) SpendPresses();
  GameManager& game = Game();
  FollowDeviceInHand(game);
  const bool can_move = game._playerCanMove();
  if (can_move) {
    if (game.UsesPad()) ReadPad(game);
    if (game._controlType == kMouse && EscapePressed() && IsHudAllowed(game)) game.ShowMenu(true);
    MarkChosenHint(game);
  }
  // A panel that is open over the game covers the icons' corners with its own knob.
  const bool panel_open = game._achievementOpen || game._settingOpen;
  ShowHud(game, can_move && !panel_open && IsHudAllowed(game) && SceneName() != "0");
  // The cell counts from 1 and the children from 0: 3 shows child 2, while 0 or less gives -1,
  // which is no child's index.
  ShowOnlyChild(*_dogItems, std::max(game._save_scene[cell::kCarried], 0) - 1);
  ReadDisplayKeys();
  if (Shared<Screen>().size != fitted_to_) FitCamera();
  InputManager::OnUpdate();
}

void GameDirector::FitCamera() {
  fitted_to_ = Shared<Screen>().size;
  const float ratio = static_cast<float>(fitted_to_.y) / static_cast<float>(std::max(fitted_to_.x, 1));
  // A screen of 1920 by 1080 has the ratio 0.5625 and gets the fixed 5.38; one of 1024 by 768 has
  // 0.75 and gets 7.5.
  Game()._mainCamera->Get<Camera>().size = ratio > 0.6f ? 10 * ratio : 5.38f;
}

// Plugging a pad in leaves the control mode alone; FollowDeviceInHand changes it once the pad is
// used.
void GameDirector::ChangAddControl(const Pad& device, DeviceChangeKind change) {
  log::Info("添加控制器: device=={},chang == {}", device.name, NameOf(change));
}

void GameDirector::ChangRemoveControl(const Pad& device, DeviceChangeKind change) {
  // Before a game has begun there is nothing to pause, and nothing that the menu could save.
  if (InPlayScene()) Game().ShowMenu(true);
  log::Info("移除控制器: device=={},chang == {}", device.name, NameOf(change));
}

}  // namespace director
