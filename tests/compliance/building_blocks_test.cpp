/*
 * Tests the kit's smaller parts without its fixture: identity numbers, text filling, easing,
 * tweens and the query for a plate number. The first three are plain calls with known results. The
 * last two need a Stage, whose frames move them on, and the plate query also a back end of its
 * own.
 */
#include "compliance/publishing/publish_information.h"
#include "compliance/rules/format.h"
#include "compliance/rules/identity.h"
#include "compliance/setting.h"
#include "compliance/tween/tweens.h"
#include "engine/core/commands.h"
#include "engine/text/label.h"
#include "support/engine/stage.h"
#include "support/servers/await_network.h"
#include "support/servers/compliance_backend.h"

namespace compliance {
namespace {

using namespace testing_support;

TEST(IdentityNumber, NeedsAProvinceADateAndItsCheckCharacter) {
  // The weighted sum of the first 17 digits, modulo 11, picks the check character. The first has
  // 153, remainder 10, so "2"; the second 167, remainder 2, so "X", which may be lower case. The
  // last is the older form of 15 digits, with a two-digit year and no check character.
  for (const char* id :
       {"910000199001010012", "91000019900101008X", "91000019900101008x", "910000900101001"}) {
    EXPECT_TRUE(AntiUtil::CheckIDCard(id)) << id;
  }
  // Each breaks one rule. The first should end in 2. The next two have the right check character,
  // so it is the province 10 and the 30th of February that fail them. The others have a wrong
  // length.
  for (const char* id :
       {"910000199001010013", "100000199001010011", "910000199002300011", "91000019900101", ""}) {
    EXPECT_FALSE(AntiUtil::CheckIDCard(id)) << id;
  }
}

TEST(FormatText, IsLeftAloneWhenItHasStrayBraces) {
  // Doubled braces stand for one literal brace, and arguments may be used in any order.
  EXPECT_EQ(FillIn("{1} of {{{0}}}", {"a", "b"}), "b of {a}");
  // With two arguments "{2}" is out of range. One bad spot leaves the whole text as it was, so
  // even the good "{0}" beside a stray brace is not filled in.
  for (const char* text : {"{0} {", "} {0}", "{2}", "{name}"}) EXPECT_EQ(FillIn(text, {"a", "b"}), text);
}

TEST(Easing, RunsFromStartToEndThroughKnownValues) {
  for (int method = 0; method < 32; ++method) {
    const auto ease = AntiTweenMath::GetEasingFunction(static_cast<AntiEaseMethod>(method));
    EXPECT_NEAR(ease(2, 3, 0), 2, 0.001) << method;
    EXPECT_NEAR(ease(2, 3, 1), 3, 0.001) << method;
  }
  using enum AntiEaseMethod;
  // Values at half time, going from 0 to 1. Quad gives 1 - 0.5 * 0.5 = 0.75; back and elastic are
  // past the end by then, so results must not be clamped to the range.
  for (const auto& [method, value] : {std::pair{easeOutQuad, 0.75},
                                      {easeOutBounce, 0.765625},
                                      {easeOutBack, 1.0877},
                                      {easeOutElastic, 1.015625}}) {
    EXPECT_NEAR(AntiTweenMath::GetEasingFunction(method)(0, 1, 0.5f), value, 1e-4);
  }
}

TEST(Tween, WaitsOutItsDelayAndFinishesOnceForTheLastCaller) {
  Stage stage;
  stage.Open("[{name: box}]");
  int finished = 0;
  AntiTweenPosition::Begin(stage["box"], 1, Vec3(9)).SetOnFinished([&] { finished += 10; });
  // A second Begin on the same object takes the place of the first: the box ends at 4, not 9, and
  // the count is 1, where the first callback would have added 10.
  AntiTweenPosition::Begin(stage["box"], 1, Vec3(4)).SetDelay(0.5f).SetOnFinished([&] { ++finished; });
  stage.Run(1);
  // Half of the second went on the delay and half on the move, so the box is half way from 0 to 4.
  EXPECT_NEAR(stage["box"].Position().x, 2, 0.15);
  stage.Run(1);
  EXPECT_EQ(stage["box"].Position(), Vec3(4));
  EXPECT_EQ(finished, 1);
}

TEST(Plate, GoesToTheCallerWhoAskedAndIsGivenUpAfterThreeTries) {
  ComplianceBackend backend;
  Stage stage([](Environment& environment) { environment.platform = Platform::kAndroid; });
  AntiSetting::Get().UseBackend("lantern-pier", backend.Url());
  stage.Open("[{name: plate, with: [Label, ISBNController: {child: ., isOnline: true}]}]");
  Label& label = stage["plate"].Get<Label>();
  std::map<std::string, std::string> plates;
  // Both requests are under way together, and each callback files its plate under its own name, so
  // a mix-up would show. The second name holds a quote and a backslash, which SendJson must
  // escape.
  for (const std::string name : {"plain", "\"quoted\\"}) {
    label.Start(PublishInformation::GetRequestData(
        PublishInformation::SendJson({"projectName", name}),
        [&plates, name](const std::string& plate) { plates[name] = plate; }, [] { ADD_FAILURE(); }));
  }
  ASSERT_TRUE(AwaitNetwork([&] { return plates.size() == 2 && label.text.starts_with("lantern-pier"); }));
  for (const auto& [name, plate] : plates) EXPECT_THAT(plate, testing::StartsWith(name));

  backend.Answer(backend.kPlate, R"({"code": 741})");
  RunDeveloperCommand("LoadPlateNumber");
  const auto refusals = [&] { return std::ranges::count(stage.Log(), "responseData.code:741"); };
  ASSERT_TRUE(AwaitNetwork([&] { return refusals() == 3; }));
  // Three refusals alone would not show that the tries have ended. Frames therefore run for six
  // more seconds of real time, in which a fourth would be logged; the wait is there to pass the
  // time, so its result is not checked.
  const double until = Time().real_now + 6;
  AwaitNetwork([&] { return Time().real_now > until; });
  EXPECT_EQ(refusals(), 3);
}

}  // namespace
}  // namespace compliance
