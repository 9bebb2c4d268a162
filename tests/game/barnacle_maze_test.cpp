// The keeper's maze game as it reads on the screen: what a lost game says, the boots' marks, what each press
// of Space does, the row of pearls, and what the camera shows.

#include "barnacle_maze.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/state/game_manager.h"

namespace {

using namespace engine;
using testing_support::ShownChildren;

struct MazeOnScreen : testing_support::Maze {
  /// The texts of the start panel that are shown.
  std::vector<std::string> CardSays() {
    std::vector<std::string> said;
    stage["scene/game/camera/start/words"].ForEach<Label>([&](Label& label) {
      if (label.IsActive()) said.push_back(label.text);
    });
    return said;
  }

  /// Whether a sound of the game began within the last few frames.
  bool JustHeard(const std::string& sound) {
    const auto& source = stage["scene/game/sounds/" + sound].Get<AudioSource>();
    return source.IsPlaying() && source.Position() < 0.1;
  }

  /// Whether the pearl that fires next is drawn faint, as it is while it loads.
  bool NextPearlFaint() {
    const int left = PearlsShown();
    return left > 0 && stage["scene/game/camera/pearls"].Child(left - 1).Get<SpriteRenderer>().color.a < 0.9f;
  }

  void WalkIntoABoot() {
    ASSERT_TRUE(HoldKeyUntil(
        'w', [&] { return stage["scene/game/camera/dead"].IsActive(); }, 20));
    ASSERT_TRUE(stage.RunUntil([&] { return stage["scene/game/camera/start"].IsActive(); }, 5));
  }
};

TEST_F(MazeOnScreen, ALostGameSaysOnTheCardWhatEndedIt) {
  Open();
  HoldKeyUntil(
      'w', [&] { return At().y > 2; }, 4);
  WalkIntoABoot();
  const std::string caught = state::Game()._array_UI.Last("s88_caught", "");
  ASSERT_FALSE(caught.empty());
  Snap("maze caught");
  EXPECT_THAT(CardSays(), testing::Contains(caught)) << "the card that comes back says why";
  EXPECT_THAT(CardSays(), testing::Not(testing::Contains(state::Game()._array_UI.Last("s88_title", ""))))
      << "in the title's place";

  stage.Run(1.2f);
  TapKey(key::kSpace, 2.3f);
  TapKey(key::kEscape, 0.5f);
  ShowTheCard();
  EXPECT_THAT(CardSays(), testing::Not(testing::Contains(caught)))
      << "a game that was not lost says nothing of it";
}

TEST_F(MazeOnScreen, TheCardsWordsFitOnItInEveryLanguage) {
  Arrive("88");
  ShowTheCard();
  Object& words = stage["scene/game/camera/start/words"];
  words.Child("caught").Show();
  for (int language = 0; language < 9; ++language) {
    SCOPED_TRACE(language);
    state::Game()._language = language;
    state::Game()._loadCSV();
    words.Hide();
    words.Show();
    stage.Frames(2);
    words.ForEach<Label>([&](Label& label) {
      const Vec2 covered = label.TextBox().Extent();
      EXPECT_LE(covered.y, label.box.y + 1) << label.text;
      EXPECT_LE(covered.x, label.box.x + 1) << label.text;
    });
  }
}

TEST_F(MazeOnScreen, ANewGameStartsWithUnmarkedBoots) {
  Open();
  WalkToTheColumn();
  Shoot();
  ASSERT_EQ(ShownChildren(stage["scene/game/world/boots/column/boot/dents"]), 1) << "the hit boot is marked";
  WalkIntoABoot();
  for (const char* boot : {"column", "hall", "guard"}) {
    SCOPED_TRACE(boot);
    const Object& drawn = Boot(boot).Self();
    EXPECT_EQ(ShownChildren(drawn.Child("dents")), 0);
    EXPECT_FALSE(drawn.Child("hitColor/1").IsActive());
  }
}

TEST_F(MazeOnScreen, EveryPressOfSpaceFiresOnePearlOrIsRefusedAloud) {
  Open();
  // How many presses, how far apart, and how many of them fire: the gun takes 0.7 s to load.
  struct Rhythm {
    int presses;
    float apart;
    int fired;
  };
  for (const Rhythm rhythm : {Rhythm{4, 0.6f, 2}, Rhythm{3, 0.2f, 1}, Rhythm{2, 0.8f, 2}}) {
    SCOPED_TRACE(rhythm.apart);
    stage.Run(0.8f);
    int fired = 0;
    for (int press = 0; press < rhythm.presses; ++press) {
      const int before = PearlsShown();
      Key(key::kSpace, true);
      const bool shot = PearlsShown() == before - 1 && JustHeard("shot");
      const bool refused = PearlsShown() == before && JustHeard("notYet") && NextPearlFaint();
      EXPECT_NE(shot, refused) << "press " << press;
      fired += shot;
      if (refused) Snap("maze too soon");
      Key(key::kSpace, false);
      stage.Run(rhythm.apart - 4 / 60.f);
    }
    EXPECT_EQ(fired, rhythm.fired);
  }

  stage.Run(0.8f);
  // A tap so short that the key is up again before the next frame.
  const int before = PearlsShown();
  Shared<Input>().Inject(event::Key{key::kSpace, true});
  Shared<Input>().Inject(event::Key{key::kSpace, false});
  stage.Frames(2);
  EXPECT_EQ(PearlsShown(), before - 1) << "a short tap fires";

  while (PearlsShown() > 0) Shoot();
  Key(key::kSpace, true);
  EXPECT_TRUE(JustHeard("notYet")) << "with none left, a press is refused aloud too";
  Key(key::kSpace, false);
}

TEST_F(MazeOnScreen, TheRowShowsThePearlsLeftAtEveryMoment) {
  Open();
  for (int shot = 1; shot <= 3; ++shot) {
    TapKey(key::kSpace, 0);
    // In flight, loading, and walking about afterwards.
    Key(shot % 2 ? 's' : 'w', true);
    for (int frame = 0; frame < 90; ++frame) {
      stage.Frames(1);
      ASSERT_EQ(PearlsShown(), 9 - shot) << "frame " << frame << " after shot " << shot;
    }
    Key(shot % 2 ? 's' : 'w', false);
  }
}

TEST_F(MazeOnScreen, HeWalksAsSoonAsThePictureComesBack) {
  Arrive("88");
  ShowTheCard();
  TapKey(key::kSpace, 0);
  ASSERT_TRUE(stage.RunUntil([&] { return !stage["scene/game/camera/start"].IsActive(); }, 2));
  HoldKeyUntil(
      'w', [] { return false; }, 0.5f);
  EXPECT_GT(At().y, -1.2f);
}

TEST_F(MazeOnScreen, TheStartShowsTheChestAndComesDownToTheDiver) {
  Arrive("88");
  ShowTheCard();
  Snap("maze card");
  const Vec2 chest = stage["scene/game/world/chest"].LocalPosition();
  EXPECT_TRUE(Seen().Contains(chest)) << "the goal is in sight from the start";
  TapKey(key::kSpace, 3);
  EXPECT_NEAR(Seen().Center().y, At().y + 1, 0.1f) << "and the camera comes to the diver";
}

TEST_F(MazeOnScreen, TheCameraShowsNothingBeyondTheMaze) {
  Open();
  // The top of the maze's outer wall, and the foot of the dark sea floor below its entrance.
  constexpr float kTop = 8.75f, kFoot = -7.75f;
  // Beside the chest, the top corner, the far end of the low corridor, and the entrance: free of the boots.
  for (const Vec2 spot : {Vec2(-3.6f, 4.55f), Vec2(3.6f, 6.95f), Vec2(-4.8f, 0.95f), Vec2(0, -1.45f)}) {
    SCOPED_TRACE(testing::PrintToString(std::pair{spot.x, spot.y}));
    Diver().SetLocalPosition(spot);
    stage.Run(1.5f);
    const Box seen = Seen();
    EXPECT_NEAR(seen.Center().x, 0, 0.05f) << "the maze fills the set from side to side";
    EXPECT_LE(seen.max.y, kTop + 0.05f);
    EXPECT_GE(seen.min.y, kFoot - 0.05f);
    EXPECT_TRUE(seen.Contains(At())) << "the diver stays in sight at " << At().x << "," << At().y << " seen "
                                     << seen.min.y << ".." << seen.max.y;
  }
}

}  // namespace
