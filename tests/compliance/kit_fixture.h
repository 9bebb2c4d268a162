#pragma once

#include "compliance/system/system.h"
#include "compliance/widgets/toast.h"
#include "compliance/windows/privacy.h"
#include "compliance/windows/register_window.h"
#include "compliance/windows/warnings.h"
#include "engine/input/input.h"
#include "engine/ui/picking.h"
#include "support/engine/stage.h"
#include "support/servers/await_network.h"
#include "support/servers/compliance_backend.h"

namespace compliance {

using namespace std::chrono;
using namespace testing_support;

/// Made up, with a valid province code, date and check character.
inline const std::string kMinor = "910000201506010026", kAdult = "910000199001010012";

/// A player at the title of a game whose kit is on, before a calendar that the test turns.
struct KitTest : testing::Test {
  // Time of day moves when a test adds to this, not with the stage's frames; from noon, adding 9h
  // gives 21:00.
  local_seconds now = local_days(2026y / 12 / 27) + 12h;  // A Sunday.
  ComplianceBackend backend;
  Stage stage{[this](Environment& environment) { environment.calendar = [this] { return now; }; }};

  void Launch(const std::string& host) {
    stage.Open("[{name: camera, with: [Camera]}]");
    AntiSetting::Get().UseBackend("lantern-pier", host);
    Kit().InitSystem();
    Kit().StartSystem();
  }
  static Object& Top() { return Windows().CurrentWindow()->Self(); }
  static WarningType Warning() { return Top().Get<AddictionWarningWindow>().warningType; }
  // The frame beforehand lets a window that has just opened take its place, since the press point
  // is computed from the current layout. A control without a press point makes value() throw.
  void Click(std::string_view name) {
    stage.Frames();
    Shared<Input>().Inject(event::MouseMove{PressPointOf(Top().Child(name)).value()});
    for (const bool down : {true, false}) Shared<Input>().Inject(event::MouseButton{0, down});
    stage.Frames(5);
  }
  void Type(std::string_view field, const std::string& text) {
    Click(field);
    Shared<Input>().Inject(event::Text{text});
    stage.Frames(2);
  }
  // A failed ASSERT here returns from this helper alone, and the calling test carries on.
  void Submit(const std::string& number) {
    Launch(backend.Url());
    ASSERT_TRUE(AwaitNetwork(AddictionPrivacyWindow::IsOpen));
    for (const char* button : {"tick", "agree", "close"}) Click(button);
    Type("name", "测试甲");
    Type("number", number);
    Click("confirm");
    ASSERT_TRUE(AwaitNetwork([] { return Toasts() > 0; }));
  }
  /// The words of the newest toast, or nothing.
  static std::string LastToast() {
    // Each toast visited overwrites the words, so the last one in the layer's order wins.
    std::string words;
    Kit().AntiUILayer()->ForEach<AntiMessageBoard>(
        [&](AntiMessageBoard& toast) { words = toast.contentText->text; });
    return words;
  }
  static int Toasts() {
    int toasts = 0;
    Kit().AntiUILayer()->ForEach<AntiMessageBoard>([&](AntiMessageBoard&) { ++toasts; });
    return toasts;
  }
  void RegisterMinor() {
    Submit(kMinor);
    ASSERT_EQ(Warning(), WarningType::underAgeWarning);
    Click("close");
    stage.Run(2);
  }
};

}  // namespace compliance
