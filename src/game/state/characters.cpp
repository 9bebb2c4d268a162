/*
 * Switches control between the boy and the dog, holds and releases them, and records where they
 * stand. Choose stops the character being left, refreshes the head icons and arrows, and loads
 * another scene if the chosen one is elsewhere. HoldCharacters and _resetPlayer bring both into a
 * known state through the shared actor helpers.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/state/actor.h"
#include "game/state/auto_layer.h"
#include "game/state/game_manager.h"

namespace state {
namespace {

/// The one who is not under control lets the other walk through.
void MarkChosen(Object& actor, Object& head, Object& arrow, bool chosen) {
  actor.Get<Agent>().SetEnabled(false);
  actor.Get<CircleCollider>().trigger = !chosen;
  head.SetLocalScale(Vec3(chosen ? 1 : 0.8f));
  head.Child(0).SetShown(chosen);
  arrow.SetShown(chosen);
}

}  // namespace

void GameManager::RecordPositions() {
  if (!_changingScene) RecordPlacedPositions();
}

void GameManager::RecordPlacedPositions() {
  // A character who is in another scene keeps the position last recorded for it.
  if (_boyNowScene == SceneName()) _boyNowPosition = _boy->Position();
  if (_dogNowScene == SceneName()) _dogNowPosition = _dog->Position();
}

void GameManager::HoldCharacters(bool hold) {
  _playerInAction = hold;
  for (Object* actor : {&*_boy, &*_dog}) {
    Park(*actor, hold);
    // Letting go only brings the colliders back; the agents are not switched on again here.
    if (!hold) continue;
    Halt(*actor);
    SetWalking(*actor, false);
  }
}

void GameManager::_chooseBoy() { Choose(*_boy, *_dog, _boyNowScene); }

void GameManager::_chooseDog() { Choose(*_dog, *_boy, _dogNowScene); }

void GameManager::Choose(Object& chosen, Object& other, const std::string& scene) {
  SetWalking(other, false);
  Halt(other);
  _player = chosen;
  _choosePlayer = IsBoyPlaying() ? 0 : 1;
  _refreshHeadChoose();
  if (scene == SceneName()) return;

  RecordPositions();
  // Must come after RecordPositions, which does nothing once this flag is up.
  _changingScene = true;
  _atDoor = false;
  // A save may name a scene that is not there; the transition scene knows what to do about that.
  _nextScene = scene;
  Shared<Scenes>().Load(IsDestination(scene) ? scene : "load");
}

void GameManager::_refreshHeadChoose() {
  // The flag stays up for half a second after a refresh, and calls in that time start nothing.
  if (!_isChangePlayer) Start(&GameManager::_IE_refreshHeadChoose);
}

Routine GameManager::_IE_refreshHeadChoose() {
  MarkChosen(*_boy, _UI_headIcon->Child(0), *_boyArrow, IsBoyPlaying());
  MarkChosen(*_dog, _UI_headIcon->Child(1), *_dogArrow, !IsBoyPlaying());
  _isChangePlayer = true;
  // Walks a copy, so that the loop stays valid should hiding a hint change _tipsList.
  for (const Link& hint : std::vector(_tipsList)) {
    if (hint) hint->Hide();
  }
  co_await Seconds(0.5f);
  _isChangePlayer = false;
}

void GameManager::_resetPlayer() {
  _save_game[flag::kSavingBlocked] = _save_game[flag::kHudHidden] = 0;
  _playerSpeed = 3;
  for (Object* actor : {&*_boy, &*_dog}) {
    actor->Get<Body>().velocity = Vec2(0);
    Park(*actor, false);
    // Makes both solid, even the one not under control, whom MarkChosen turns into a trigger.
    actor->Get<CircleCollider>().trigger = false;
    actor->Get<Animator>().Play("stand");
    SetWalking(*actor, false);
    actor->Get<autoLayer>()._canLayer = true;
    actor->SetAngle(0);
    _outMask(*actor);
    _playerSortingLayer(*actor);
  }
}

}  // namespace state
