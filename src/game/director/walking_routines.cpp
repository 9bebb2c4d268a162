#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "game/director/game_director.h"
#include "game/state/actor.h"
#include "game/state/named_cells.h"
#include "game/state/standing_room.h"

namespace director {
namespace {

/// Less than this between two looks counts as standing.
constexpr float kStandingDistance = 0.02f;
constexpr int kIdleTicks = 100;

/// Where a character stood a moment ago.
struct Footprint {
  explicit Footprint(const Link& whose) : actor(*whose), place(actor.Position()) {}
  Vec2 Moved() const { return Vec2(actor.Position()) - place; }

  Object& actor;
  Vec2 place;
};

std::array<Footprint, 2> TakeFootprints() { return {Footprint(Game()._boy), Footprint(Game()._dog)}; }

void AnimateWalk(const Footprint& print) {
  const Vec2 moved = print.Moved();
  const bool walking = glm::length(moved) > kStandingDistance;
  SetWalking(print.actor, walking);
  if (walking && moved.x != 0) Face(print.actor, moved.x > 0);
}

void StandStill(GameManager& game) {
  SetWalking(*game._player, false);
  if (!game.IsBoyPlaying()) return;
  SetWalking(*game._dog, false);
  game._dog->Get<Agent>().SetEnabled(false);
}

/// Keeps the pad's choice on a hint that can be seen.
void TidyHints(GameManager& game) {
  const auto is_active = [](const Link& hint) { return hint && hint->IsActive(); };
  const auto last = std::find_if(game._tipsList.rbegin(), game._tipsList.rend(), is_active);
  if (last == game._tipsList.rend()) {
    game._tipsList.clear();
  } else if (!is_active(game._chooseTips)) {
    game._chooseTips = *last;
  }
}

}  // namespace

// The walking animation and the facing follow from how far each character has come.
Routine GameDirector::_IE_update() {
  GameManager& game = Game();
  while (true) {
    co_await Seconds(0.05f);
    if (game._playerCanMove()) {
      const auto prints = TakeFootprints();
      co_await Seconds(0.05f);
      if (game._playerCanMove()) std::ranges::for_each(prints, AnimateWalk);
    } else if (!game._playerInAction && !_playerInRandomAction) {
      StandStill(game);
    }
    TidyHints(game);
    DressBoy();
  }
}

void GameDirector::DressBoy() {
  const SceneCells& cells = Game()._save_scene;
  _hat->Child(0).SetShown(cells[cell::kHelmet] == 1);
  _hat->Child(1).SetShown(cells[cell::kCostume] == 1);
  _cloak->SetShown(cells[cell::kCostume] == 1);
}

// Ends a walk that gets nowhere.
Routine GameDirector::_IE_update4() {
  while (true) {
    co_await Seconds(0.1f);
    if (!Game()._playerCanMove()) continue;
    const auto prints = TakeFootprints();
    // A walk that begins in the last moment of the half second has not stalled.
    const std::array walking{prints[0].actor.Get<Agent>().HasDestination(),
                             prints[1].actor.Get<Agent>().HasDestination()};
    co_await Seconds(0.5f);
    for (size_t i = 0; i < prints.size() && Game()._playerCanMove(); ++i) {
      Agent& agent = prints[i].actor.Get<Agent>();
      const bool just_set_off = agent.HasDestination() && !walking[i];
      if (glm::length(prints[i].Moved()) < kStandingDistance && !just_set_off) agent.SetEnabled(false);
    }
  }
}

Routine GameDirector::_IE_dogFollow() {
  GameManager& game = Game();
  while (true) {
    co_await Seconds(2);
    const bool follows = game.IsBoyPlaying() && game._playerCanMove() && game._dogNowScene == SceneName() &&
                         game.IsDogInParty() && game._save_game[flag::kDogStays] == 0;
    if (!follows || Distance(game._boy->Position(), game._dog->Position()) <= 2.5f) continue;
    const Vec2 beside = Vec2(game._boy->Position()) + Vec2(RandomInt(0, 2) == 0 ? -1 : 1, 0);
    WalkTo(*game._dog, ClearOfFigures(*game._dog, beside, game._dog->Position().x < beside.x));
    co_await Seconds(1);
  }
}

// A boy who is left standing takes out his ball.
Routine GameDirector::_IE_playerRandomAction() {
  GameManager& game = Game();
  const auto animator = [&]() -> Animator& { return game._player->Get<Animator>(); };
  while (true) {
    co_await Seconds(0.1f);
    const bool idle = game._playerCanMove() && SceneName() != "2" && animator().Clip() == "stand";
    _standCount = idle ? _standCount + 1 : 0;
    if (_standCount <= kIdleTicks) continue;

    _playerInRandomAction = true;
    if (game.IsBoyPlaying()) animator().Play("playBall");
    for (_standCount = kIdleTicks; _standCount > 0 && _playerInRandomAction; --_standCount) {
      const Footprint print(game._player);
      co_await Seconds(0.1f);
      if (glm::length(print.Moved()) < 1e-5f && game._playerCanMove() && !game._bigPicOpen) continue;
      _playerInRandomAction = false;
      // Only the game of ball is called off, not what a scene may have begun in the meantime.
      Animator& boy = game._boy->Get<Animator>();
      if (boy.Clip() == "playBall") boy.Play("stand");
    }
    _standCount = 0;
    if (std::exchange(_playerInRandomAction, false)) animator().Play("stand");
  }
}

}  // namespace director
