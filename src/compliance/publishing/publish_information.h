#pragma once

#include "compliance/records.h"
#include "engine/core/core.h"

namespace compliance {

/// Asks the back end for a project's publishing plate.
struct PublishInformation {
  using Success = std::function<void(const std::string& plate)>;
  using Failure = std::function<void()>;

  static constexpr int kFound = 200;
  static constexpr int kBadParameter = 741;

  static std::string querySingleProjectDataPath();
  /// From key, value, key, value...: a JSON object for each pair, back to back.
  static std::string SendJson(const std::vector<std::string>& pairs);
  /// For the caller to start. `fail` hears of a failed request, a senseless reply and a refused parameter.
  /// When the back end has no plate to give, neither is called.
  static Routine GetRequestData(std::string json, Success success, Failure fail);

  /// The request alone: leaves `response` empty when it fails. `tag` marks the reply in the log.
  static Routine Ask(std::string address, std::string json, const char* tag,
                     std::optional<ResponseData>& response);
  /// The record within a reply that has the code kFound.
  static std::optional<PlateNumberData> Unpack(const ResponseData& response);

 private:
  static void ParsingPackets(const ResponseData& response, const Success& success, const Failure& fail);
};

}  // namespace compliance
