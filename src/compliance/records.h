#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"

// What the kit and the back end say to each other. Member names are the names on the wire. Money is in fen,
// durations are in seconds.

/// Names a record's members, in their order on the wire, for JSON and for scene files alike.
#define RECORD(...)   \
  FIELDS(__VA_ARGS__) \
  void VisitMembers(auto&& visit) { visit(#__VA_ARGS__, __VA_ARGS__); }

namespace compliance {

using namespace engine;

struct AntiDate_HMS {
  int hour = 0, minute = 0, second = 0;
  RECORD(hour, minute, second)
};

struct AntiTimeLimitSetting {
  bool isLimitAccumulative = false;
  int limitAccumulativeValue = 0;
  bool isLimitTimePeriod = false;
  /// The first and the last allowed moment of the day.
  AntiDate_HMS startTime, endTime;
  RECORD(isLimitAccumulative, limitAccumulativeValue, isLimitTimePeriod, startTime, endTime)
};

struct AntiTimeLimitData_DayData {
  AntiTimeLimitSetting setting;
  RECORD(setting)
};

struct AntiTimeLimitData_WeekData {
  /// 0 is Sunday.
  std::vector<int> week;
  AntiTimeLimitSetting setting;
  RECORD(week, setting)
};

struct AntiTimeLimitData_WeekDatas {
  std::vector<AntiTimeLimitData_WeekData> weekDataList;
  RECORD(weekDataList)
};

struct SingleTimeLimitData {
  /// The holiday modes that it applies to.
  std::vector<int> limitMode;
  /// 0 for `dayLimitData`, 1 for `weekLimitData`.
  int limitCondition = 0;
  std::optional<AntiTimeLimitData_DayData> dayLimitData;
  AntiTimeLimitData_WeekDatas weekLimitData;
  RECORD(limitMode, limitCondition, dayLimitData, weekLimitData)
};

struct AntiTimeLimitData {
  std::vector<SingleTimeLimitData> settings;
  RECORD(settings)
};

struct AntiPayData {
  /// 0 a purchase, 1 a day, 2 a week, 3 a month, 4 a year, 5 for ever.
  int payLimitType = 0;
  int limitValue = 0;
  RECORD(payLimitType, limitValue)
};

struct AntiPayDatas {
  std::vector<AntiPayData> datas;
  RECORD(datas)

  /// The first entry of that type, or null.
  const AntiPayData* GetData(int payLimitType) const;
};

/// The caps from `minAge` up to but not including `maxAge`.
struct AntiPayRange {
  int minAge = 0, maxAge = 0;
  AntiPayDatas payDatas;
  RECORD(minAge, maxAge, payDatas)
};

struct AntiPaySetting {
  std::vector<AntiPayRange> limitSettings;
  RECORD(limitSettings)
};

enum class AgeTipType { Eight, Twelve, Sixteen };

struct AntiProjectSettingData {
  /// An AgeTipType.
  int aboveAge = 0;
  std::string ageTipContent;
  bool hasPayContent = false;
  RECORD(aboveAge, ageTipContent, hasPayContent)
};

struct AntiGeneralSettingData {
  bool supportAntiAddictionSystem = false, showPrivacy = false;
  std::string isHolidayUrl, isRealIdUrl, isPrivacyUrl, isGameUrl, isGameEnUrl, isContactInformation;
  AntiPaySetting paySetting;
  AntiTimeLimitData timeLimitSetting;
  std::string privacyTips, registerTips, warningText, timeEndText, noDataText, limitHourText;
  std::string registerSuccessText_UnderAge;
  int limitTimeTextRate = 0;
  std::string playTimeText, registerSuccessText, timeLimitText, payText, noPayText;
  RECORD(supportAntiAddictionSystem, showPrivacy, isHolidayUrl, isRealIdUrl, isPrivacyUrl, isGameUrl,
         isGameEnUrl, isContactInformation, paySetting, timeLimitSetting, privacyTips, registerTips,
         warningText, timeEndText, noDataText, limitHourText, registerSuccessText_UnderAge, limitTimeTextRate,
         playTimeText, registerSuccessText, timeLimitText, payText, noPayText)
};

struct AntiSettingData {
  AntiProjectSettingData projectSettingData;
  AntiGeneralSettingData generalSettingData;
  RECORD(projectSettingData, generalSettingData)
};

using AntiSettingJsonData = AntiSettingData;

struct AntiSettingRequestFormData {
  std::string projectName;
  RECORD(projectName)
};

struct AntiSettingResponse {
  std::string code, message;
  std::optional<AntiSettingJsonData> data;
  RECORD(code, message, data)
};

struct HolidayData {
  /// Today's holiday mode.
  int result = 0;
  std::string msg;
  RECORD(result, msg)
};

struct CardInfo {
  std::string cardNo, realName, projectName, ai, userId;
  RECORD(cardNo, realName, projectName, ai, userId)
};

struct RealNameResult {
  /// "1" for success, "3" while verification is pending.
  std::string result;
  std::string realname, idcard, error_code, reason;
  bool isok = false;
  RECORD(result, realname, idcard, error_code, reason, isok)
};

struct PlateNumberData {
  std::string plateNumber;
  RECORD(plateNumber)
};

struct ResponseData {
  struct Data {
    /// The JSON text of a PlateNumberData.
    std::string copyrightMsg;
    RECORD(copyrightMsg)
  };

  int code = 0;
  Data data;
  std::string message;
  RECORD(code, data, message)
};

/// Nothing unless the text is a JSON object whose members fit. Missing members keep their defaults, unknown
/// ones are ignored, and an optional record that is null or has no members is absent.
template <class Record>
std::optional<Record> FromJson(std::string_view text);

template <class Record>
std::string ToJson(Record record);

/// A text as a JSON string, quotes included.
std::string JsonString(const std::string& text);

}  // namespace compliance
