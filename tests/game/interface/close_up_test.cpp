/*
 * Adds a strongbox with a lock of three dials to scene "1" and visits it twice with mouse, touch
 * and pad. The first visit dials a wrong number and leaves by the close-up's knob; the second
 * dials the right one, after which the close-up goes by itself. The extra scene text is put in
 * place before the game is launched.
 */
#include "engine/core/assets.h"
#include "game/state/game_manager.h"
#include "support/player/player.h"
#include "support/player/ways.h"

namespace walkthrough {
namespace {

/// Scene "1" with a strongbox by the steps, which opens a close-up of a lock of three dials. The faces are
/// four pictures of items, whose names end in 0 to 3.
constexpr std::string_view kStrongbox = R"yaml(
    - use: spot
      name: strongbox
      at: [2.5, -3.9]
      children: [{name: act, active: false, with: [waitingShows: {_object: [../../strongboxView], _hideSelf: true}]}]
    - use: closeUp
      name: strongboxView
      things:
        - name: lock
          with:
            - s6_safeCase:
                _correctCode: 213
                _HorizontalOrVertical: true
                _showObject: ../opened
                _numSprite: [UI/itemsIcon#0, UI/itemsIcon#1, UI/itemsIcon#2, UI/itemsIcon#3]
          children:
            - each: {n: 0..2, x: [-2.4, 0, 2.4]}
              name: "dial$(n)"
              at: [$x, 0]
              children:
                - {name: pic1, image: UI/itemsIcon#0}
                - name: arrow
                  children:
                    - name: up
                      image: UI/hints#arrow
                      at: [0, 1.4]
                      with: [CircleCollider: {radius: 0.4, trigger: true}, s6_safeCaseArrow: {_arrowNum: $n, _addOrReduce: false}]
                    - name: down
                      image: UI/hints#arrow
                      at: [0, -1.4]
                      scale: [1, -1]
                      with: [CircleCollider: {radius: 0.4, trigger: true}, s6_safeCaseArrow: {_arrowNum: $n, _addOrReduce: true}]
        # Opening it takes the close-up away after a moment, as a scene's own outcome would.
        - {name: opened, active: false, with: [waitingHide: {_waitingTime: 1, _object: ..}]}
)yaml";

class CloseUp : public testing::TestWithParam<Way> {
 protected:
  Player player{GetParam().make(), 41};
};

TEST_P(CloseUp, IsLeftByItsKnobAndOpensToTheRightNumber) {
  // The strongbox is appended to the scene's own text, so everything else in the scene stays. The
  // addition has to continue the list that the scene's text ends with, at the same indent, or the
  // result is no longer the same list.
  player.stage().Put("scenes/1.yaml",
                     engine::Shared<engine::Assets>().Read("scenes/1.yaml") + std::string(kStrongbox));
  player.Launch();
  player.NewGame();
  player.SkipOpening();
  player.ArriveIn("1");
  player.StartUsing("strongbox");
  // One digit falls short of the 213 in _correctCode, so the lock stays shut and the close-up is
  // still there to be closed by its knob.
  player.Dial("scene/strongboxView/lock", "3");
  player.Close("scene/strongboxView");
  // Leaving the close-up has to give control back, since the second visit begins with the
  // character walking free.
  player.WaitUntilFree(5);

  player.StartUsing("strongbox");
  // The digits 2, 1 and 3 match _correctCode, and the lock then shows the object named in
  // _showObject, which the next wait looks for.
  player.Dial("scene/strongboxView/lock", "213");
  player.WaitFor(
      "the lock to open", [&] { return player.Sees("scene/strongboxView/opened"); }, 3);
  player.Snap("strongbox open");
  // The opened object hides its parent, the whole close-up, after one second. The picture
  // therefore has to be taken before this wait, and three seconds leave room for the hiding.
  player.WaitFor(
      "the close-up to go", [&] { return !player.Sees("scene/strongboxView"); }, 3);
  player.WaitUntilFree(5);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseUp, testing::Values(kMouseWay, kTouchWay, kPadWay), NameOfWay);

}  // namespace
}  // namespace walkthrough
