// The level at which the scene objects that fade sounds in and out leave their sources, each row on a small
// stage.

#include "engine/audio/audio_source.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;
using state::Game;

// No source plays on activation, so it is up to the rows and the components to start them. The hum
// is shared by the soundHide and waitingCloseSound rows, each of which sets its volume first.
constexpr std::string_view kSounds = R"(
- {name: game, with: [GameManager]}
- {name: hum, with: [AudioSource: {clip: bell, loop: true, play_on_activate: false}]}
- {name: soundShow, active: false, with: [AudioSource: {clip: bell, loop: true, play_on_activate: false}, soundShow: {_speed: 0.3}]}
- {name: soundHide, active: false, with: [soundHide: {_object: /hum, _speed: 0.25, _hideSelf: true}]}
- {name: waitingCloseSound, active: false, with: [waitingCloseSound: {_object: /hum, _waitingTime: 0.5, _speed: 0.5}]}
- {name: chime, active: false, with: [dontDestroyOnLoad, AudioSource: {clip: bell, volume: 0.8, play_on_activate: false}, autoSound]}
)";

struct Sounds : testing::Test {
  void SetUp() override {
    stage.Open(std::string(kSounds));
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
  }

  /// The volume of a source every tenth of a second, for so many tenths.
  std::vector<float> Levels(const std::string& source, int tenths) {
    // Time passes before each reading, so the first value is the level after a tenth of a second
    // and not the one at the call. Calling this moves the whole stage on by that many tenths.
    std::vector<float> levels;
    for (int i = 0; i < tenths; ++i) {
      stage.Run(0.1f);
      levels.push_back(stage[source].Get<AudioSource>().volume);
    }
    return levels;
  }

  testing_support::Stage stage;
};

using testing::ElementsAre;
using testing::FloatNear;

TEST_F(Sounds, EachFadeLeavesItsSourceAtTheLevelThatItSays) {
  struct Row {
    const char* component;
    std::function<void()> play;
  };
  AudioSource& hum = stage["hum"].Get<AudioSource>();
  const std::vector<Row> rows{
      {"soundShow",
       [&] {
         stage["soundShow"].Show();
         EXPECT_FALSE(stage["soundShow"].Get<AudioSource>().IsPlaying()) << "a tenth of a second later";
         const std::vector<float> levels = Levels("soundShow", 6);
         EXPECT_TRUE(stage["soundShow"].Get<AudioSource>().IsPlaying());
         // The first tenth only starts the sound, at 0. Steps of 0.3 follow, and the fourth would
         // reach 1.2 but is held at 1.
         EXPECT_THAT(levels, ElementsAre(0, FloatNear(0.3f, 1e-5), FloatNear(0.6f, 1e-5),
                                         FloatNear(0.9f, 1e-5), 1, 1))
             << "from 0, a step each tenth, and no further than the most";
       }},
      {"soundHide",
       [&] {
         hum.SetVolume(1);
         hum.Play();
         stage["soundHide"].Show();
         const std::vector<float> levels = Levels("hum", 6);
         // Here the first step falls within the first tenth: from 1 down by 0.25 each time, so
         // silence comes at the fourth reading and the level goes no lower.
         EXPECT_THAT(levels, ElementsAre(FloatNear(0.75f, 1e-5), 0.5f, FloatNear(0.25f, 1e-5),
                                         FloatNear(0, 1e-5), 0, 0));
         EXPECT_FALSE(stage["soundHide"].IsActive()) << "silent, it hides itself";
       }},
      {"waitingCloseSound",
       [&] {
         // The soundHide row left the hum silent, and a source that is silent at the showing is
         // not faded, so the volume has to be raised before the object is shown.
         hum.SetVolume(1);
         stage["waitingCloseSound"].Show();
         const std::vector<float> levels = Levels("hum", 8);
         // The readings at 0.1 to 0.4 s fall within the wait of 0.5 s. The fifth sees the first
         // step of 0.5 and the sixth the second, which ends in silence.
         EXPECT_THAT(levels, ElementsAre(1, 1, 1, 1, FloatNear(0.5f, 1e-5), FloatNear(0, 1e-5), 0, 0));
         stage["waitingCloseSound"].Hide();

         // A source that was silent when it was shown is left alone.
         hum.SetVolume(0);
         stage["waitingCloseSound"].Show();
         // Raised only after the showing. That it stays at 0.7 through the wait and beyond shows
         // that the choice is made once, when the object is shown.
         hum.SetVolume(0.7f);
         EXPECT_THAT(Levels("hum", 8), testing::Each(0.7f));
       }},
      {"autoSound",
       [&] {
         // A setting of 50 counts as half, so the chime's own 0.8 becomes 0.4.
         Game()._save_game[state::flag::kSoundVolume] = 50;
         stage["chime"].Show();
         stage.Frames();
         EXPECT_FLOAT_EQ(stage["chime"].Get<AudioSource>().volume, 0.4f)
             << "it follows the effects' volume still";
       }},
  };
  // Nothing is reset between the rows here, so each has to set up the levels that it needs.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    row.play();
  }
}

}  // namespace
