// The one-word animation cues of the boy and the dog, each shown on a scene object in a bare place, and
// seen in the pose that the character then takes from his own animation file.

#include "engine/animation/animator.h"
#include "game/playing.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;

// Adds nothing to Playing. It gives these tests a suite name of their own while they use its
// stage, StartInPlace and IsFree.
struct Cues : Playing {};

TEST_F(Cues, EachPutsItsCharacterIntoThePoseThatItNames) {
  struct Row {
    const char* component;
    bool dog;
    /// Where the character stands before; the cue must lead away from it.
    const char* from;
    const char* pose;
  };
  // The starting pose differs from the pose named in each row, so a cue that did nothing would
  // fail its row. The stand cues therefore start from think or sit, and the falls from the rope
  // start from ropeWalk.
  const std::vector<Row> rows{
      {"boyTrigger_fall", false, "stand", "fall"},
      {"boyTrigger_HalfSquat", false, "stand", "HalfSquat"},
      {"boyTrigger_jumpHook", false, "stand", "jumpHook"},
      {"boyTrigger_look", false, "stand", "look"},
      {"boyTrigger_lookDown", false, "stand", "lookDown"},
      {"boyTrigger_lookUp", false, "stand", "lookUp"},
      {"boyTrigger_lookUp2", false, "stand", "lookUp2"},
      {"boyTrigger_roll", false, "stand", "roll"},
      {"boyTrigger_ropeStand", false, "stand", "ropeStand"},
      {"boyTrigger_ropeWalk", false, "ropeStand", "ropeWalk"},
      {"boyTrigger_ropeWalkFallLeft", false, "ropeWalk", "ropeWalkFallLeft"},
      {"boyTrigger_ropeWalkFallRight", false, "ropeWalk", "ropeWalkFallRight"},
      {"boyTrigger_squatLookDown", false, "squatStand", "squatLookDown"},
      {"boyTrigger_squatStand", false, "stand", "squatStand"},
      {"boyTrigger_stand", false, "think", "stand"},
      {"boyTrigger_talkUpward", false, "stand", "talkUpward"},
      {"boyTrigger_think", false, "stand", "think"},
      {"boyTrigger_think2", false, "stand", "think2"},
      {"dogTrigger_biteRope", true, "stand", "biteRope"},
      {"dogTrigger_lookUp", true, "stand", "lookUp"},
      {"dogTrigger_stand", true, "sit", "stand"},
      {"dogAnima_barking", true, "stand", "barking"},
      {"dogAnima_jump", true, "stand", "jump"},
      {"dogAnima_jumpUp", true, "stand", "jumpUp"},
      {"dogAnima_stand", true, "sit", "stand"},
  };
  std::string cues;
  // Each row becomes one hidden scene object named after its component and carrying only that. The
  // doubled braces are fmt's escape for a single one, so the first row gives "- {name:
  // boyTrigger_fall, active: false, with: [boyTrigger_fall]}".
  for (const Row& row : rows)
    cues += fmt::format("\n    - {{name: {0}, active: false, with: [{0}]}}", row.component);
  // Unlike the cue objects this one isn't set inactive, so the dog is in the party from the start,
  // as the dog's rows need.
  cues += "\n    - {name: dogJoins, at: [1, -3.9], with: [dogShow]}";
  StartInPlace(cues);
  ASSERT_TRUE(Game().IsDogInParty());

  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    Animator& animator = (row.dog ? Game()._dog : Game()._boy)->Get<Animator>();
    animator.Play(row.from);
    stage.Frames();
    // An assertion and not an expectation: if the starting pose was not taken, the check after the
    // cue would prove nothing.
    ASSERT_EQ(animator.State(), row.from);
    stage[std::string("scene/") + row.component].Show();
    stage.Frames(2);
    EXPECT_EQ(animator.State(), row.pose);
    // Hidden again so that no earlier cue is still shown while later rows use the same animator.
    stage[std::string("scene/") + row.component].Hide();
  }
}

TEST_F(Cues, StandingOnLeavingIsForWhoeverIsUnderControlThen) {
  StartInPlace(R"(
    - {name: dogJoins, at: [1, -3.9], with: [dogShow]}
    - {name: pose, active: false, with: [disPlayerAnima_stand]}
    - {name: thinkAndSit, active: false, with: [dis_playerAnima: {_anima: sit, _animaInt: 0}]}
    - {name: walk, active: false, with: [dis_playerAnima: {_animaInt: 1}]}
    - {name: lookUpNow, active: false, with: [playerAnimaInt: {_isBoy: false, _isDog: true, _animaInt: 1}]}
)");
  Animator& boy = Game()._boy->Get<Animator>();
  Animator& dog = Game()._dog->Get<Animator>();
  // The boy goes first and the dog second, so the dog is still under control after the loop, where
  // the sit and walk cues count on it.
  for (const bool boy_plays : {true, false}) {
    SCOPED_TRACE(boy_plays ? "the boy under control" : "the dog under control");
    boy_plays ? Game()._chooseBoy() : Game()._chooseDog();
    ASSERT_TRUE(IsFree());
    Animator& player = boy_plays ? boy : dog;
    Animator& other = boy_plays ? dog : boy;
    // Both start in lookUp, a pose that the cue does not ask for, so the checks can tell which of
    // the two it reached.
    player.Play("lookUp");
    other.Play("lookUp");
    stage["scene/pose"].Show();
    stage.Frames(2);
    EXPECT_EQ(player.State(), "lookUp") << "nothing happens while it is shown";
    stage["scene/pose"].Hide();
    stage.Frames(2);
    EXPECT_EQ(player.State(), "stand");
    EXPECT_EQ(other.State(), "lookUp");
    // The one who was not under control is still in lookUp and is put back by hand. In the second
    // round that is the boy, and the last check of the test relies on his standing.
    other.Play("stand");
  }

  // The dog plays "sit" on leaving, and the parameter sets him walking, or back to standing.
  stage["scene/thinkAndSit"].Show();
  // Hidden with no frame in between: the pose comes from the hiding, and the object need not have
  // been shown for any length of time.
  stage["scene/thinkAndSit"].Hide();
  stage.Frames(2);
  EXPECT_EQ(dog.State(), "sit");
  // This object names no pose, only the parameter 1, and that alone takes the dog from sit to
  // walk.
  stage["scene/walk"].Show();
  stage["scene/walk"].Hide();
  stage.Frames(2);
  EXPECT_EQ(dog.State(), "walk");
  // The boy takes over so that the next cue, which names the dog, has to reach a character who is
  // not under control.
  Game()._chooseBoy();
  ASSERT_TRUE(IsFree());

  // Setting the parameter through a scene object walks the dog from wherever he stands.
  dog.Play("stand");
  stage["scene/lookUpNow"].Show();
  stage.Frames(2);
  EXPECT_EQ(dog.State(), "walk");
  // The cue has _isBoy off, so the boy keeps the pose that the loop left him in, although he is
  // the one under control.
  EXPECT_EQ(boy.State(), "stand");
}

}  // namespace
