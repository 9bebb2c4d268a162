/*
 * Translates texts through a signed HTTP request to an online service. Translate sends one string,
 * signed with EncryptString using the account settings from CompleteConfig, and hands the parsed
 * reply to the callback. Translates joins a batch into one such string, one line after another,
 * and since the results come per line, TakeResults deals them out to the texts again, with an
 * empty result for each blank line.
 */
#include "translate/online_client.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/chance.h"
#include "engine/core/commands.h"
#include "engine/core/shared.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "translate/error.h"

namespace translate {
namespace {

using Config = BaiDuTranslateConfig;
using Lines = std::vector<std::string_view>;

constexpr std::string_view kDivider = "\n=============\n";
// Both the constructor and CompleteConfig walk this table, so a setting added here is read and
// also required.
constexpr std::array<std::pair<const char*, std::string Config::*>, 3> kVariables{{
    {"PIER_TRANSLATE_URL", &Config::Address},
    {"PIER_TRANSLATE_APP_ID", &Config::AppId},
    {"PIER_TRANSLATE_KEY", &Config::SecretKey},
}};

const Config& CompleteConfig() {
  const Config& config = Shared<Config>();
  std::vector<std::string_view> missing;
  for (const auto& [variable, setting] : kVariables) {
    if ((config.*setting).empty()) missing.emplace_back(variable);
  }
  if (!missing.empty()) throw TranslateError("not set: " + Join(missing, ", "));
  return config;
}

/// An empty text is one empty line.
Lines LinesOf(std::string_view text) {
  Lines lines;
  // The text "a\n" gives "a" and "", so a text has one line more than it has line breaks. The
  // lines are views into the text, which has to outlive them.
  for (size_t end = 0; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  return lines;
}

/// The service gives no result for such a line.
bool IsBlank(std::string_view line) { return line.empty() || line == "\r"; }

/// The results for the lines of one text, taken from `next` on.
std::vector<Trans_Result> TakeResults(const Lines& lines, std::vector<Trans_Result>::const_iterator& next) {
  log::Info("需要添加数量：{0}", lines.size());
  std::vector<Trans_Result> results;
  for (const std::string_view line : lines) {
    // A blank line leaves `next` where it is. As `next` is a reference, each text goes on where
    // the one before stopped.
    if (IsBlank(line)) {
      log::Info("添加空结果：{}", line);
      results.emplace_back();
    } else {
      log::Info("添加翻译结果：{}====>{}", line, next->src);
      results.push_back(*next++);
    }
  }
  log::Info("添加一组完成：{0}", lines.size());
  return results;
}

void TranslateNothing() {
  BaiDuTranslate::Translates({}, [](const std::vector<TranslateItem>& items) {
    for (const TranslateItem& item : items) item.GetMergeResult();
  });
}

}  // namespace

BaiDuTranslateConfig::BaiDuTranslateConfig() {
  for (const auto& [variable, setting] : kVariables) {
    if (const char* value = std::getenv(variable)) this->*setting = value;
  }
  // The request path starts with a slash of its own.
  if (Address.ends_with('/')) Address.pop_back();
}

void BaiDuTranslate::Translate(const std::string& q, const ItemCallback& callback) {
  Translate(q, BaiDuTranslateLanguageId::zh, BaiDuTranslateLanguageId::en, callback);
}

void BaiDuTranslate::Translate(const std::string& q, const std::string& from, const std::string& to,
                               const ItemCallback& callback) {
  const Config& config = CompleteConfig();
  const std::string salt = std::to_string(RandomInt(0, 100'000));
  // The signature covers the raw text, while the URL carries it encoded; the salt must be the same
  // in both.
  const std::string sign = EncryptString(config.AppId + q + salt + config.SecretKey);
  const HttpReply reply = Fetch(
      {.url = fmt::format("{}/api/trans/vip/translate?q={}&from={}&to={}&appid={}&salt={}&sign={}&action=1",
                          config.Address, UrlEncode(q), UrlEncode(from), UrlEncode(to),
                          UrlEncode(config.AppId), salt, sign),
       .content_type = "text/html;charset=UTF-8",
       .timeout = std::chrono::seconds(100)});
  if (reply.Failed()) throw TranslateError("the online service failed: " + reply.error);

  log::Info("{}", reply.body);
  if (callback) callback(TranslateItem::FromJson(reply.body));
}

void BaiDuTranslate::Translates(TranslatesValues values, const BatchCallback& callback) {
  std::vector<Placeholders> placeholders = Protect(values);
  std::vector<Lines> groups;
  size_t line_count = 0;
  size_t blank_count = 0;
  for (const std::string& text : values.values) {
    const Lines& lines = groups.emplace_back(LinesOf(text));
    line_count += lines.size();
    blank_count += std::ranges::count_if(lines, IsBlank);
  }
  log::Info("未翻译前数量：{}\n{}", line_count, Join(values.values, kDivider));

  // Joined by the same character that LinesOf splits at, so the lines of the whole request are
  // those of the groups in order.
  Translate(Join(values.values, "\n"), [&](const TranslateItem& reply) {
    log::Info("翻译后数量：{}\n{}", reply.trans_result.size(),
              Join(reply.trans_result, kDivider, &Trans_Result::src));
    // TakeResults does not check for the end, so the count must fit first. For "a\n" and "b" there
    // are 3 lines, 1 of them blank, and 2 results are expected.
    ExpectResults(reply, line_count - blank_count);

    // Only the glossary is moved out; the groups still view the strings in values.values.
    const auto glossary = std::make_shared<const Glossary>(std::move(values.checkTranslates));
    std::vector<TranslateItem> items;
    auto next = reply.trans_result.begin();
    for (size_t i = 0; i < groups.size(); ++i) {
      items.push_back(
          {reply.from, reply.to, TakeResults(groups[i], next), std::move(placeholders[i]), glossary});
    }
    if (callback) callback(items);
  });
}

std::string BaiDuTranslate::EncryptString(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw TranslateError("MD5 is not available");
  }
  // The format applies to each byte, so 10 becomes "0a" and the 16 bytes give 32 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

DEVELOPER_COMMAND("dontDestroyOnLoad.Test", TranslateNothing);

}  // namespace translate
