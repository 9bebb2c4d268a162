#pragma once

#include "compliance/rules/limits.h"
#include "engine/text/style.h"

namespace compliance {

enum class WarningType {
  warning,
  timeEnd,
  limitTime,
  underAgeWarning,
  limitPayOnce,
  limitPayDay,
  limitPayWeek,
  limitPayMonth,
  limitPayYear,
  limitPayPermanent,
  noData,
  failAnitSettingData,
  failHolidayData,
};

/// The publisher's own settings, from the asset AntiSetting.yaml, and the way to those that were downloaded.
struct AntiSetting {
  /// As the back end knows the game. The kit stays off while this is empty.
  std::string projectName;
  std::string isAntiDataUrl = "https://backend.invalid/tessel/projectAntiAddictionSetting";
  /// For plain and for rich labels that have an AntiText.
  std::optional<Font> textFont, fontAssetUI;
  bool isShowAgeBtn = false;
  bool isShowPrivacyBtn = false;
  /// For a reviewer: the rules come first, and registration straight after them.
  bool isApplyAuditMode = false;
  FIELDS(projectName, isAntiDataUrl, textFont, fontAssetUI, isShowAgeBtn, isShowPrivacyBtn, isApplyAuditMode)

  /// Loaded on first use. Null, with an error in the log, when the asset is missing.
  static AntiSetting* Instance();
  /// The same, but the defaults stand in for a missing asset.
  static AntiSetting& Get();

  bool IsOn() const { return !projectName.empty(); }
  /// Switches the kit on, with a back end such as "https://example.org".
  void UseBackend(std::string project, std::string_view host);
  /// An address on the host of `isAntiDataUrl`.
  std::string OnBackend(std::string_view path) const;

  // What was downloaded. Until something has been, every value is empty.

  static const AntiSettingData& antiSettingData();
  static const AntiProjectSettingData& Project() { return antiSettingData().projectSettingData; }
  static const AntiGeneralSettingData& General() { return antiSettingData().generalSettingData; }

  static AgeTipType aboveAge();
  /// `payText` or `noPayText`, as the game sells things or not.
  static const std::string& SpendingText();
  static std::string warningText();
  static std::string timeEndText();
  static std::string registerSuccessText_UnderAge();
  static std::string isContactInformation();
  /// The game's page in the system's language.
  static std::string isGameUrl();

  /// The back end's number for a kind of limit, or -1.
  static int GetPayLimitType(PayLimitType type);
  static int GetPayLimitType(WarningType type);
};

}  // namespace compliance
