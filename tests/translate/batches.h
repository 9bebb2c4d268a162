#pragma once

#include <gmock/gmock.h>

#include "translate/error.h"
#include "translate/translate_item.h"

namespace translate {

/// The merged translations that a client gives for a batch.
template <class Client>
std::vector<std::string> Translated(TranslatesValues batch) {
  std::vector<std::string> merged;
  Client::Translates(std::move(batch), [&](const std::vector<TranslateItem>& items) {
    for (const TranslateItem& item : items) merged.push_back(item.GetMergeResult().dst);
  });
  return merged;
}

/// Why a client refuses a batch of two texts.
template <class Client>
std::string Refusal() {
  try {
    Translated<Client>({{"a", "b"}});
  } catch (const TranslateError& error) {
    return error.what();
  }
  return "it was not refused";
}

/// The stand-ins' idea of translating: capitals.
inline std::string Capitals(std::string text) {
  for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

/// Replies to a batch of two texts that neither client may use, and what it says about them.
inline constexpr std::pair<const char*, const char*> kBadReplies[] = {
    {R"({"trans_result": [{"src": "b", "dst": "B"}]})", "sent 2 lines, but the reply has 1"},
    {R"({"trans_result": [{"dst": "A"}, {"dst": "A"}, {"dst": "B"}]})", "the reply has 3"},
    {R"({"trans_result": [{"dst": "A"}, {"dst": 2}]})", "malformed"},
    {R"({"error_code": "54003", "error_msg": "Too fast"})", "Too fast"},
    {"<html>", "not a JSON object"},
};

}  // namespace translate
