// Which of the settings' rules holds a minor on a given day, the hours that it allows, and the display of the
// minutes played.

#include "compliance/kit_fixture.h"
#include "compliance/rules/limits.h"
#include "compliance/widgets/time_display.h"

namespace compliance {
namespace {

/// By the holiday mode: weekends of mode 1, then Fridays of modes 0 and 1, then any day of them; mode 2
/// has a rule without its day data, mode 3 one of a condition that does not exist.
constexpr std::string_view kRules = R"({"settings": [
  {"limitMode": [1], "limitCondition": 1, "weekLimitData": {"weekDataList": [
    {"week": [6, 0], "setting": {"limitAccumulativeValue": 10800}}]}},
  {"limitMode": [0, 1], "limitCondition": 1, "weekLimitData": {"weekDataList": [
    {"week": [3], "setting": {"limitAccumulativeValue": 1}},
    {"week": [5], "setting": {"limitAccumulativeValue": 5400}}]}},
  {"limitMode": [0, 1], "limitCondition": 0, "dayLimitData": {"setting": {"limitAccumulativeValue": 3600}}},
  {"limitMode": [2], "limitCondition": 0},
  {"limitMode": [3], "limitCondition": 7, "dayLimitData": {"setting": {"limitAccumulativeValue": 60}}}
]})";

TEST_F(KitTest, ChoosesTheFirstRuleForTheDayAndFallsThroughThoseWithoutIt) {
  stage.Open("[]");
  const std::string reply = fmt::format(
      R"({{"code": "200", "data": {{"generalSettingData": {{"timeLimitSetting": {}}}}}}})", kRules);
  AntiTimeLimitData rules =
      FromJson<AntiSettingResponse>(reply).value().data.value().generalSettingData.timeLimitSetting;
  struct Row {
    int mode;
    local_days day;
    /// The allowance of the rule chosen; -1 for none.
    int allowance;
  };
  constexpr local_days kSunday = local_days(2026y / 12 / 27);
  const std::vector<Row> rows{
      {1, kSunday - days(1), 10800},  // Saturday
      {1, kSunday, 10800},
      {1, kSunday + days(5), 5400},  // Friday
      {1, kSunday + days(1), 3600},  // Monday: no weekday entry anywhere, the day rule
      {0, kSunday, 3600},            // the weekend rule is not for mode 0
      {0, kSunday + days(3), 1},     // Wednesday, the first entry of its list
      {0, kSunday + days(5), 5400},
      {2, kSunday, -1},
      {3, kSunday, -1},
      {4, kSunday, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.mode << ", " << row.day.time_since_epoch().count());
    now = row.day + 10h;
    const AntiTimeLimitSetting* rule = AntiAddictionSystem::GetTimeLimitData(rules, row.mode);
    EXPECT_EQ(rule ? rule->limitAccumulativeValue : -1, row.allowance);
  }
}

TEST(Curfew, AllowsPlayFromTheFirstToTheLastMomentOfItsHoursInclusive) {
  AntiTimeLimitSetting rule{.isLimitTimePeriod = true, .startTime = {8, 0, 0}, .endTime = {21, 0, 0}};
  const local_seconds day = local_days(2026y / 12 / 27);
  for (const auto& [moment, curfew] :
       {std::pair{day + 7h + 59min + 59s, true}, std::pair{day + 8h, false}, std::pair{day + 21h, false},
        std::pair{day + 21h + 1s, true}, std::pair{day, true}}) {
    EXPECT_EQ(IsCurfew(rule, moment), curfew) << (moment - day).count();
  }
  rule.startTime = {22, 0, 0};
  rule.endTime = {6, 0, 0};
  for (const auto moment : {day, day + 5h, day + 12h, day + 23h}) EXPECT_TRUE(IsCurfew(rule, moment));
}

TEST_F(KitTest, TheTimeDisplayShowsTheMinutesPlayedOfThoseAllowed) {
  RegisterMinor();
  AntiTimeUI* display = nullptr;
  Kit().AntiUILayer()->ForEach<AntiTimeUI>([&](AntiTimeUI& found) { display = &found; });
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->contentText->text, "今日已玩 0 / 60 分钟");
  Kit().SetPlayedSeconds(125);
  stage.Run(16);
  EXPECT_EQ(display->contentText->text, "今日已玩 2 / 60 分钟") << "whole minutes, after a step of the count";
  display->ChangeTime(130, 120);
  EXPECT_EQ(display->contentText->text, "今日已玩 120 / 120 分钟") << "never more than allowed";

  Object& shown = *display->child;
  display->ShowUI(false, true);
  stage.Run(0.4f);
  EXPECT_TRUE(shown.IsActive()) << "faded out, it stays";
  display->ShowUI(true, false);
  EXPECT_TRUE(shown.IsActive());
  display->ShowUI(false, false);
  EXPECT_FALSE(shown.IsActive()) << "put away at once";
}

}  // namespace
}  // namespace compliance
