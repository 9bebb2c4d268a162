/*
 * Reads a translation service's JSON reply into a TranslateItem and checks its number of lines. A
 * bad reply is a TranslateError in both steps.
 */
#include <nlohmann/json.hpp>

#include "translate/error.h"
#include "translate/translate_item.h"

namespace translate {

TranslateItem TranslateItem::FromJson(std::string_view reply) {
  // With false here a syntax error throws nothing: it gives a discarded value, which is no object
  // and so fails the next check.
  const auto json = nlohmann::json::parse(reply, nullptr, false);
  if (!json.is_object()) throw TranslateError("the reply is not a JSON object");
  if (!json.contains("trans_result") || !json["trans_result"].is_array()) {
    throw TranslateError(fmt::format("the reply holds no translations: {:.200}", reply));
  }
  try {
    TranslateItem item{.from = json.value("from", ""), .to = json.value("to", "")};
    for (const auto& line : json["trans_result"]) {
      // A line may lack "src" but not "dst": at() throws for a missing key, and value() for one of
      // another type.
      item.trans_result.push_back({line.value("src", ""), line.at("dst").get<std::string>()});
    }
    return item;
  } catch (const nlohmann::json::exception& error) {
    throw TranslateError(fmt::format("the reply is malformed: {}", error.what()));
  }
}

void ExpectResults(const TranslateItem& reply, size_t count) {
  if (reply.trans_result.size() == count) return;
  throw TranslateError(fmt::format("sent {} lines, but the reply has {}", count, reply.trans_result.size()));
}

}  // namespace translate
