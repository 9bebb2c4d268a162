// The scene objects that ask where the boy and the dog are, in a scene played without the game around it
// (a developer's bench, a scene opened on its own): they show nothing and fail nothing.

#include "engine/core/core.h"
#include "support/engine/stage.h"

namespace {

constexpr std::string_view kAlone = R"(
- {name: yes, active: false}
- {name: no, active: false}
- {name: bothAway, with: [ifBoyDogNotInScene: {_sceneName: "1", _show: /yes}]}
- {name: dogAway, with: [ifDogNotInScene: {_sceneName: "1", _show: /yes}]}
- {name: dogIn, with: [ifPlayerInSceneShow: {_isDog: true, _scene: "1", _trueShow: /yes, _falseShow: /no}]}
- {name: whose, with: [playerShowObject: {_boyShow: /yes, _dogShow: /no}]}
- {name: boyHere, with: [ifBoyInScene: {_trueShow: /yes, _falseShow: /no}]}
- {name: dogHere, with: [ifDogInScene: {_scene: "1", _trueShow: /yes, _falseShow: /no}]}
)";

TEST(Whereabouts, WithoutTheGameNoneFailsAndOnlyTheBoysTestAnswersNo) {
  testing_support::Stage stage;
  stage.Open(std::string(kAlone));
  stage.Run(1.5f);  // past the second that the two "not in scene" tests wait
  EXPECT_FALSE(stage["yes"].IsShown()) << "nobody is known to be away, nor here";
  EXPECT_TRUE(stage["no"].IsShown()) << "the boy is not in a scene that has no game";
  EXPECT_TRUE(stage.TakeErrors().empty());
}

}  // namespace
