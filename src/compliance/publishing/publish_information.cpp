/*
 * Fetches a project's publishing plate in one round trip to the back end. GetRequestData awaits
 * Ask, which posts the JSON and decodes the reply into an optional held by GetRequestData. An
 * empty optional means failure; a filled one goes to ParsingPackets, which chooses a callback by
 * the reply's own code. The plate lies one level deeper, as JSON text inside the JSON reply, so
 * Unpack decodes a second time.
 */
#include "compliance/publishing/publish_information.h"

#include "compliance/setting.h"
#include "engine/net/http.h"

namespace compliance {

std::string PublishInformation::querySingleProjectDataPath() {
  return AntiSetting::Get().OnBackend("/source/querySingleProjectData");
}

std::string PublishInformation::SendJson(const std::vector<std::string>& pairs) {
  std::string json;
  // Testing i + 1 drops a last key that has no value, and an empty list gives an empty text.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    json += '{' + JsonString(pairs[i]) + ':' + JsonString(pairs[i + 1]) + '}';
  }
  return json;
}

Routine PublishInformation::GetRequestData(std::string json, Success success, Failure fail) {
  std::optional<ResponseData> response;
  // Ask writes through a reference to this local, so the coroutine has to stay suspended here
  // until the request has ended.
  Routine request = Ask(querySingleProjectDataPath(), json, "json +", response);
  co_await request;
  response ? ParsingPackets(*response, success, fail) : fail();
}

Routine PublishInformation::Ask(std::string address, std::string json, const char* tag,
                                std::optional<ResponseData>& response) {
  log::Info("请求参数：{}", json);
  const Transfer transfer(HttpRequest::Post(address, "application/json;charset=utf-8", json));
  co_await transfer.Done();

  const HttpReply& reply = transfer.Reply();
  // Leaving before the assignment keeps `response` empty, which GetRequestData takes as failure.
  if (reply.Failed()) co_return log::Info("{}", reply.error);
  log::Info("{}{}", tag, reply.body);
  response = FromJson<ResponseData>(reply.body);
}

std::optional<PlateNumberData> PublishInformation::Unpack(const ResponseData& response) {
  log::Info("message{}", response.message);
  log::Info("data:{}", response.data.copyrightMsg);
  return FromJson<PlateNumberData>(response.data.copyrightMsg);
}

void PublishInformation::ParsingPackets(const ResponseData& response, const Success& success,
                                        const Failure& fail) {
  if (response.code == kBadParameter) {
    log::Info("访问错误 741，检查参数是否正确，联系后端下后端程序");
    fail();
  } else if (response.code == kFound) {
    const std::optional<PlateNumberData> record = Unpack(response);
    if (!record || record->plateNumber.empty()) return;
    log::Info("data:{}", record->plateNumber);
    success(record->plateNumber);
  }
}

}  // namespace compliance
