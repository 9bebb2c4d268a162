#include "engine/physics/body.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "game/stagecraft/fades.h"
#include "game/stagecraft/sound.h"
#include "game/state/actor.h"

namespace stagecraft {
namespace {

/// Places the characters when a scene opens. Its children are the arrival points, by door number.
struct changePStartPosition : Component {
  float _playerScale = 1;
  float _playerSpeed = 4;
  FIELDS(_playerScale, _playerSpeed)

  void OnFirstFrame() override {
    if (!GameManager::_instance()) return;
    Start(&changePStartPosition::_IE);
    if (!Game()._player) return;
    Arrive(Game());
    Game().RecordPlacedPositions();
  }

  void Arrive(GameManager& game) const {
    FadeFromBlack();
    game._bigPicOpen = false;
    game._playerSpeed = _playerSpeed;
    for (Object* actor : {&*game._boy, &*game._dog}) {
      actor->SetLocalScale(Vec3(_playerScale));
      SetWalking(*actor, false);
    }

    game._UI_headIcon->SetShown(game.IsDogInParty());
    if (game.IsDogInParty()) {
      game._refreshHeadChoose();
    } else {
      game._player = game._boy;
      game._choosePlayer = 0;
    }

    // Who is elsewhere waits out of sight.
    const bool dog_is_here = game._dogNowScene == SceneName() && game.IsDogInParty();
    game._boy->SetPosition({game._boyNowScene == SceneName() ? game._boyNowPosition : Vec2(0, 20), 0});
    game._dog->SetPosition({dog_is_here ? game._dogNowPosition : Vec2(0, 30), 0});
    if (!game._atDoor || Self().ChildCount() == 0) return;

    const bool known = game._doorNum >= 0 && game._doorNum < Self().ChildCount();
    if (!known) log::Warning("scene \"{}\" has no arrival point {}", SceneName(), game._doorNum);
    Object& point = Self().Child(known ? game._doorNum : 0);
    game._player->SetPosition(point.Position());
    if (dog_is_here && game._dogFollowToNextScene && game._save_game[flag::kDogStays] == 0) {
      game._dog->SetPosition(point.Position());
      game._dogFollowToNextScene = false;
    }
    point.Show();
  }

  Routine _IE() {
    co_await Seconds(1);
    Game()._changingScene = false;
    while (!Game()._playerCanMove()) co_await Seconds(0.1f);
    Game().RecordPositions();
  }
};

/// A door: leads through the transition scene to an arrival point of another scene.
struct en_toNextScene : Component {
  std::string _scene;
  /// Below 0, the characters stay in the scenes that they are in.
  int _doorNum = 0;
  bool _dogFollow = true;
  FIELDS(_scene, _doorNum, _dogFollow)

  void OnActivate() override { OnTriggerGotoScene(); }
  virtual void OnTriggerGotoScene() { GotoScene(); }

  void GotoScene() {
    if (GameManager::_instance()) Game()._changingScene = true;
    Start(&en_toNextScene::_IE);
  }

  Routine _IE() {
    CutToBlack();
    co_await Seconds(0.1f);
    GameManager& game = Game();
    game._resetPlayer();
    game._nextScene = _scene;
    game._atDoor = _doorNum >= 0;
    if (game._atDoor) TakeCharactersAlong(game);
    Shared<Scenes>().Load("load");
  }

  void TakeCharactersAlong(GameManager& game) const {
    game._doorNum = _doorNum;
    if (!game.IsBoyPlaying()) {
      game._dogNowScene = _scene;
      return;
    }
    game._boyNowScene = _scene;
    if (game._dogNowScene == SceneName() && _dogFollow && game._save_game[flag::kDogStays] == 0) {
      game._dogFollowToNextScene = true;
      game._dogNowScene = _scene;
    }
  }

  void Check() const override {
    if (!IsDestination(_scene)) throw SceneError("the door leads to \"{}\", which is no scene", _scene);
    int points = 0;
    BuildScene(_scene).root->ForEach<changePStartPosition>(
        [&](auto& arrival) { points = arrival.Self().ChildCount(); });
    if (_doorNum >= points) throw SceneError("scene \"{}\" has no arrival point {}", _scene, _doorNum);
  }
};

/// The transition scene.
struct loading : Component {
  void OnFirstFrame() override { Start(&loading::_IE); }

  Routine _IE() {
    co_await Seconds(0.5f);
    GameManager& game = Game();
    if (!IsDestination(game._nextScene)) {
      log::Warning("the save names the scene \"{}\", which does not exist", game._nextScene);
      game._nextScene = "start";
      game._doorNum = 0;
      game.ShowPopup(game._array_UI.First("lostScene"));
    }
    Shared<Scenes>().LoadInBackground(game._nextScene);
    game._UI_save->Hide();
    game._UI_menu->Hide();
    game._player->Get<Body>().velocity = Vec2(0);
  }
};

/// Sends a scene that was started on its own back to the root scene.
struct ifNoGameManagerReturn0 : Component {
  Link _gameMamager;
  FIELDS(_gameMamager)

  void OnFirstFrame() override {
    _gameMamager = TryFind("GameManager");
    if (!_gameMamager) return Shared<Scenes>().Load("0");
    if (Object* scene = TryFind("scene")) ManageSoundsOf(*scene);
  }
};

/// Keeps its object across scene changes.
struct dontDestroyOnLoad : Component {
  void OnFirstFrame() override {
    // The root's file is opened once a run; opened again, what it makes replaces what it made before, whose
    // manager would otherwise still point at the older objects.
    std::vector<Object*> older;
    for (Object& kept : PersistentRoot().Children()) {
      if (&kept != &Self() && kept.Name() == Self().Name()) older.push_back(&kept);
    }
    for (Object* each : older) each->Destroy();
    Self().Persist();
    ManageSoundsOf(Self());
  }
};

COMPONENTS(changePStartPosition, en_toNextScene, loading, ifNoGameManagerReturn0, dontDestroyOnLoad)

}  // namespace
}  // namespace stagecraft
