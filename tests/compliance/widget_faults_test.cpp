/*
 * Checks that the kit's widgets report faulty set-ups when assets are checked, yet do not throw
 * when the same scene is played. The scene is first stored as a file, so that the checker can name
 * the file and line of a fault. It is then opened from the same text and the flip-books are driven
 * through their steps.
 */
#include "compliance/widgets/flip_book.h"
#include "engine/scene/check.h"
#include "support/engine/stage.h"

namespace compliance {
namespace {

using testing::HasSubstr;

/// The kit's widgets as a scene might hold them, with what cannot work and what their rules allow.
constexpr const char* kScene = R"(- {name: camera, with: [Camera]}
- {name: noPictures, with: [Image, AntiLoadingAnimation]}
- {name: noImage, with: [AntiLoadingAnimation: {SpriteFrames: [UI/anti#wait0]}]}
- {name: twoIcons, with: [Image, Button, AgeTipButton: {button: ., icons: [UI/anti#age8, UI/anti#age12]}]}
- {name: noIcons, with: [Image, Button, AgeTipButton: {button: .}]}
- {name: contact, with: [ContactInformationBtn], children: [{name: words}]}
- {name: page, with: [GameUrlBtn]}
)";

TEST(KitWidgets, WhatCannotWorkIsAFaultAtItsLineAndNothingThrowsAsTheSceneRuns) {
  testing_support::Stage stage;
  stage.Put("scenes/widgets.yaml", kScene);
  std::vector<std::string> faults;
  for (const engine::Fault& fault : engine::CheckAssets()) {
    // The check covers the other assets as well; their faults are not this test's concern.
    if (fault.file.ends_with("scenes/widgets.yaml")) faults.push_back(fault.ToString());
  }
  EXPECT_THAT(faults,
              testing::UnorderedElementsAre(HasSubstr("widgets.yaml:3: a flip-book needs an Image"),
                                            HasSubstr("widgets.yaml:4: there are 3 age ratings"),
                                            HasSubstr("widgets.yaml:5: there are 3 age ratings"),
                                            HasSubstr("widgets.yaml:6: there is no Button at or below"),
                                            HasSubstr("widgets.yaml:7: there is no Button at or below")));

  // Played all the same, the scene logs no fault: the stage fails the test on any.
  stage.Open(kScene);
  for (const char* name : {"noPictures", "noImage"}) {
    auto& book = stage[name].Get<AntiLoadingAnimation>();
    // The steps are called directly, with time to run after each, so that a missing picture or
    // Image would show up both in the call and in the updates that follow.
    for (auto step :
         {&AntiLoadingAnimation::Stop, &AntiLoadingAnimation::Rewind, &AntiLoadingAnimation::Play}) {
      EXPECT_NO_THROW((book.*step)()) << name;
      stage.Run(0.3f);
    }
  }
  stage.Run(0.5f);
}

}  // namespace
}  // namespace compliance
