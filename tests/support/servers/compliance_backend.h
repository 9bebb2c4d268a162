#pragma once

#include "support/servers/loopback_server.h"

namespace testing_support {

/// Stands in for the compliance back end. Every day is a working day, on which a minor may play for an hour
/// between 8:00 and 21:00. It verifies any name with a number of 15 or 18 characters, except that a number
/// whose sequence code is 999 stays pending.
class ComplianceBackend : public LoopbackServer {
 public:
  static constexpr const char* kSettings = "/tessel/projectAntiAddictionSetting";
  static constexpr const char* kHoliday = "/holiday";
  static constexpr const char* kRealName = "/realName";
  static constexpr const char* kPrivacy = "/privacy";
  static constexpr const char* kPlate = "/source/querySingleProjectData";

  explicit ComplianceBackend(Options options = {});

  /// Serves its settings with a JSON merge patch laid over their `data`.
  void ChangeSettings(const std::string& patch);
};

}  // namespace testing_support
