// The rooftop cat's flash when it is hurt, which a review build leaves out.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;
using state::Game;

// The game object starts inactive, so the test can set the review flag before the game begins. One
// hidden object fills all the scenery roles and one source all the sounds, as the test looks only
// at the cat.
constexpr std::string_view kRoofs = R"(
- {name: manager, with: [GameManager]}
- {name: sound, with: [AudioSource: {clip: tick, play_on_activate: false}]}
- {each: {n: [won, effect]}, name: $n, active: false}
- name: cat
  image: "UI/hints#ring"
  with:
    - Body: {gravity_scale: 0}
    - Animator: {states: {stand: {}, run: {}, jump: {}, hurt: {}, finish: {}}}
    - CircleCollider
    - s56_game_catCollider: {_manager: /game}
  children: [{name: other, children: [{name: catBody, with: [BoxCollider]}]}]
- {name: spikes, at: [5, 0], with: [BoxCollider: {trigger: true}, s56_game_hurtCollider: {_gameManager: /game}]}
- {each: {n: [minutes, seconds, camera, start]}, name: $n, with: [Label]}
- name: game
  active: false
  with:
    - s56_gameManager: {_cat: /cat, _camera: /camera, _bg: /effect, _building: /effect, _startAction: /effect,
        _catStartPosition: /start, _sound_jump: /sound, _sound_bgm: /sound, _sound_dead: /sound, _sound_win: /sound,
        _fireworks: /effect, _winText: /won, _timeText_minute: /minutes, _timeText_second: /seconds,
        _button: /effect, _trap: /effect}
)";

TEST(RooftopCat, FlashesRedWhenHurtExceptInAReviewBuild) {
  for (const bool review : {false, true}) {
    SCOPED_TRACE(review ? "a review build" : "the game as sold");
    // A new stage for each round, so no colour or state carries over from the other build.
    testing_support::Stage stage;
    stage.Open(std::string(kRoofs));
    stage["manager"].Get<state::GameManager>().BecomeInstance();
    Game()._isBanShu = review;
    stage["game"].Show();
    stage.Run(5.5f);
    // Moving the cat to the spikes' own position makes the colliders overlap, with no need to
    // steer it there.
    stage["cat"].MoveTo(stage["spikes"].Position());
    bool red = false;
    // The colour is read after each of the 60 frames and red is remembered, because a flash may be
    // over by the last one.
    for (int frame = 0; frame < 60; ++frame) {
      stage.Frames();
      red = red || stage["cat"].Get<SpriteRenderer>().color == Color(1, 0, 0, 1);
    }
    // Checked in both builds: without it, a cat that was never hurt would pass for a review build
    // that leaves out the flash.
    EXPECT_EQ(stage["cat"].Get<Animator>().State(), "hurt");
    EXPECT_EQ(red, !review);
  }
}

}  // namespace
