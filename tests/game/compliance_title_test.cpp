/*
 * Opens the first scene against a test backend until the privacy window is up, then presses a pad
 * button and checks that the window's tick takes the press while the scene beneath stays "start".
 */
#include "compliance/setting.h"
#include "compliance/windows/privacy.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toggle.h"
#include "support/engine/stage.h"
#include "support/servers/await_network.h"
#include "support/servers/compliance_backend.h"

namespace engine {
namespace {

using namespace testing_support;

TEST(ComplianceAtTheTitle, TakesThePadFromTheTitleWhileItsWindowIsOpen) {
  const ComplianceBackend backend;
  Stage stage([](Environment& environment) { environment.language = SystemLanguage::kChineseSimplified; });
  compliance::AntiSetting::Get().UseBackend("lantern-pier", backend.Url());
  OpenFirstScene();
  ASSERT_TRUE(AwaitNetwork(compliance::AddictionPrivacyWindow::IsOpen));
  ASSERT_EQ(Shared<Scenes>().ActiveName(), "start");

  Shared<Input>().Inject(event::PadAdded{});
  stage.Frames(2);
  for (const bool down : {true, false}) {
    Shared<Input>().Inject(event::PadButton{0, down});
    stage.Frames(2);
  }
  // A scene change would need time to show, so two seconds pass before the name is checked; asked
  // at once, "start" would prove little.
  stage.Run(2);
  EXPECT_TRUE(compliance::Windows().CurrentWindow()->Self().Child("tick").Get<Toggle>().on);
  EXPECT_EQ(Shared<Scenes>().ActiveName(), "start");
}

}  // namespace
}  // namespace engine
