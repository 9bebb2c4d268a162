/*
 * Shows objects depending on where the boy and the dog are, judged by the scene names and
 * positions kept in the GameManager. The tests run once when their component is shown, in IfAway
 * after a second's wait, while playerShowObject looks again on each frame. A branch whose link is
 * left out shows nothing, except in IfAway, which follows its link untested.
 */
#include "game/stagecraft/stagecraft.h"

namespace stagecraft {
namespace {

struct ifPlayerInSceneShow : Component {
  bool _isBoy = false, _isDog = false;
  std::string _scene;
  Link _trueShow, _falseShow;
  FIELDS(_isBoy, _isDog, _scene, _trueShow, _falseShow)

  void OnActivate() override {
    // With neither flag set nothing is shown; with both, the boy decides.
    if ((!_isBoy && !_isDog) || !GameManager::_instance()) return;
    ShowIfSet((_isBoy ? Game()._boyNowScene : Game()._dogNowScene) == _scene ? _trueShow : _falseShow);
  }
};

struct ifBoyInScene : Component {
  Link _trueShow, _falseShow;
  FIELDS(_trueShow, _falseShow)

  void OnActivate() override {
    // Without a GameManager the false branch is taken, where the other tests here do nothing.
    ShowIfSet(GameManager::_instance() && Game()._boyNowScene == SceneName() ? _trueShow : _falseShow);
  }
};

struct ifDogInScene : Component {
  /// This scene, when it is left out.
  std::string _scene;
  Link _trueShow, _falseShow;
  FIELDS(_scene, _trueShow, _falseShow)

  void OnActivate() override {
    // The name is stored in the field, so a later showing finds it already filled in.
    if (_scene.empty()) _scene = SceneName();
    if (GameManager::_instance()) ShowIfSet(Game()._dogNowScene == _scene ? _trueShow : _falseShow);
  }
};

/// After a second, shows an object if the dog, and perhaps the boy as well, is not in a scene.
template <bool kBoyToo>
struct IfAway : Component {
  std::string _sceneName;
  Link _show;
  FIELDS(_sceneName, _show)

  void OnActivate() override { Start(&IfAway::_IE); }

  Routine _IE() {
    co_await Seconds(1);
    if (!GameManager::_instance()) co_return;
    // With kBoyToo both must be elsewhere: one of them in the scene is enough to leave _show
    // alone.
    if (Game()._dogNowScene != _sceneName && (!kBoyToo || Game()._boyNowScene != _sceneName)) _show->Show();
  }
};

struct ifBoyDogNotInScene : IfAway<true> {};
struct ifDogNotInScene : IfAway<false> {};

struct ifDogCloseShow : Component {
  Link _closeShowObject, _notCloseShowObject;
  float _distance = 0;
  FIELDS(_closeShowObject, _notCloseShowObject, _distance)

  void OnActivate() override {
    if (!GameManager::_instance()) return;
    // Strictly nearer: with _distance 2, a dog exactly 2 away is not close.
    const bool close = Distance(Game()._dog->Position(), Self().Position()) < _distance;
    ShowIfSet(close ? _closeShowObject : _notCloseShowObject);
  }
};

/// Shows one object while the boy is under control, and another while the dog is.
struct playerShowObject : Component {
  Link _boyShow, _dogShow;
  FIELDS(_boyShow, _dogShow)

  void OnFrame() override {
    if (!GameManager::_instance()) return;
    if (_boyShow) _boyShow->SetShown(Game().IsBoyPlaying());
    if (_dogShow) _dogShow->SetShown(!Game().IsBoyPlaying());
  }
};

COMPONENTS(ifPlayerInSceneShow, ifBoyInScene, ifDogInScene, ifBoyDogNotInScene, ifDogNotInScene,
           ifDogCloseShow, playerShowObject)

}  // namespace
}  // namespace stagecraft
