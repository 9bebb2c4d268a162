#pragma once

#include <memory>

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/text/label.h"
#include "framework/login/login_flow.h"
#include "game/interface/show_text.h"
#include "game/stagecraft/counters.h"
#include "game/stagecraft/player_trigger.h"
#include "game/stagecraft/stagecraft.h"

namespace director {

using namespace stagecraft;

/// The half of the game manager that nobody calls: start-up, login, the timed routines and the control of
/// each frame. It stands beside GameManager, whose children are the music tracks.
class GameDirector : public Component {
 public:
  /// The boy's hand-over of what the dog brings: the picture of it, the trigger that takes it, the hint,
  /// and what taking it gives.
  struct HandOver {
    Ref<SpriteRenderer> item;
    Ref<colliderForPlayer> trigger;
    Link tips;
    Ref<en_changeGm> gives;
  };
  /// An achievement's pop-up: its picture, its title and what it says.
  struct AchievementPopup {
    Ref<SpriteRenderer> picture;
    Ref<interface::showText> title, detail;
  };

  /// Is shown once the saves have loaded, and leads on.
  Link after_login;
  /// Is shown when they cannot be loaded. The label of its child "Text" gets the explanation.
  Link login_failure;
  FIELDS(after_login, login_failure)

  void FindParts() override;
  /// It marks each achievement's pop-up as shown.
  void Check() const override;
  void OnFirstFrame() override;
  void OnFrame() override;

  /// After the developer panel has opened a scene, puts both characters on record as being in it.
  Routine _IE_test_boyToScene();

 private:
  // start_up.cpp
  void FindSharedObjects(GameManager& game);
  void FindCharacters(GameManager& game, const Object& file);
  void SetUpCharacters(GameManager& game);
  void SetUpInput(GameManager& game);
  void StartLogin();
  void LoginSuccess();
  void LoginFail(const std::string& reason);
  Routine _IE_CheckAnti();

  // walking_routines.cpp
  Routine _IE_update();
  Routine _IE_update4();
  Routine _IE_dogFollow();
  Routine _IE_playerRandomAction();
  void DressBoy();

  // progress_routines.cpp
  Routine _IE_update2();
  Routine _IE_update3();

  // control.cpp
  void FitCamera();
  void ChangAddControl(const Pad& device, DeviceChangeKind change);
  void ChangRemoveControl(const Pad& device, DeviceChangeKind change);

  std::unique_ptr<framework::BaseLoginFlow> loginFlow;
  int logins_failed_ = 0;
  Link _fpsText, _hat, _cloak;
  HandOver hand_over_;
  AchievementPopup achievement_popup_;
  Ref<Label> failure_text_;
  /// Its children are the pictures of what the dog can carry.
  Link _dogItems;
  bool _playerInRandomAction = false;
  int _standCount = 0;
  Size fitted_to_{0};
};

}  // namespace director
