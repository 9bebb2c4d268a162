/*
 * Drives BaiDuTranslate over HTTP against a loopback server whose handler recomputes each
 * signature and answers in capitals. The fixture points the shared configuration at that server,
 * and tests then alter the configuration or replace the handler to provoke failures. The last test
 * runs the command-line program in a shell instead, passing the same settings through environment
 * variables.
 */
#include "translate/online_client.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "batches.h"
#include "engine/core/commands.h"
#include "engine/storage/files.h"
#include "support/engine/stage.h"
#include "support/servers/loopback_server.h"

namespace translate {
namespace {

using namespace testing;
using namespace testing_support;

constexpr const char* kPath = "/api/trans/vip/translate";
const std::string kAppId = "12345678901234567";
const std::string kKey = "madeUpKeyForTests001";

/// Checks the account and the signature, and gives a result for each line that is not blank.
LoopbackServer::Response Serve(const LoopbackServer::Request& request) {
  // A copy, because operator[] inserts a missing parameter as an empty string and the request is
  // const.
  auto query = request.query;
  const std::string sign = BaiDuTranslate::EncryptString(kAppId + query["q"] + query["salt"] + kKey);
  if (request.method != "GET" || query["appid"] != kAppId || query["sign"] != sign) {
    // The status stays 200, so the client can learn of the refusal only from the body.
    return {R"({"error_code": "54001", "error_msg": "Invalid Sign"})"};
  }
  nlohmann::json results = nlohmann::json::array();
  std::istringstream lines(query["q"]);
  for (std::string line; std::getline(lines, line);) {
    // Blank lines get no result, so a reply can hold fewer results than the query has lines.
    if (!line.empty() && line != "\r") results.push_back({{"src", line}, {"dst", Capitals(line)}});
  }
  return {nlohmann::json{{"from", query["from"]}, {"to", query["to"]}, {"trans_result", results}}.dump()};
}

struct OnlineClient : Test {
  OnlineClient() {
    service.On(kPath, Serve);
    config.Address = service.Url();
    config.AppId = kAppId;
    config.SecretKey = kKey;
  }

  LoopbackServer service;
  Stage stage;
  BaiDuTranslateConfig& config = Shared<BaiDuTranslateConfig>();
};

TEST_F(OnlineClient, SendsASignedQuery) {
  // The handler signs with this same function, so a wrong digest would agree on both sides; the
  // fixed value catches it.
  EXPECT_EQ(BaiDuTranslate::EncryptString("你好"), "7eca689f0d3389d9dea66ae112e5cfd7");

  TranslateItem reply;
  BaiDuTranslate::Translate("你好 a&b", "zh", "de", [&](const TranslateItem& item) { reply = item; });
  EXPECT_EQ(reply.to, "de");
  EXPECT_THAT(reply.trans_result, ElementsAre(Trans_Result{"你好 a&b", "你好 A&B"}));

  const LoopbackServer::Request sent = service.Requests(kPath).at(0);
  // The text's own & has to arrive as %26, or it would start a new parameter. MatchesRegex covers
  // the whole target, so the order of the parameters is fixed too.
  EXPECT_THAT(sent.target, MatchesRegex(".*\\?q=%e4%bd%a0%e5%a5%bd\\+a%26b&from=zh&to=de&appid=[0-9]{17}"
                                        "&salt=[0-9]{1,5}&sign=[0-9a-f]{32}&action=1"));
  EXPECT_EQ(sent.headers.at("Content-Type"), "text/html;charset=UTF-8");
  EXPECT_FALSE(sent.headers.contains("User-Agent"));
  EXPECT_THAT(stage.Log(), Each(Not(HasSubstr(kKey))));
}

TEST_F(OnlineClient, KeepsEachLineWithItsTextInOneRequest) {
  // Results cannot be paired with texts by position: "b\nc" takes two lines, while "" and "\r" get
  // no result. The name and the term keep their small letters because only marks for them are
  // sent.
  EXPECT_THAT(Translated<BaiDuTranslate>(
                  {{"a", "", "b\nc", "x\r\n", "\r", "<i>魔王</i> {name} wins"}, {{"魔王", "Demon Lord"}}}),
              ElementsAre("A", "", "B\nC", "X\r\n", "", "<i>Demon Lord</i> {name} WINS"));
  EXPECT_EQ(service.Requests(kPath).size(), 1);

  EXPECT_TRUE(RunDeveloperCommand("dontDestroyOnLoad.Test"));
  EXPECT_EQ(service.Requests(kPath).at(1).query.at("q"), "");
}

TEST_F(OnlineClient, SaysWhatWentWrong) {
  config.SecretKey = "another";
  EXPECT_THAT(Refusal<BaiDuTranslate>(), HasSubstr("Invalid Sign"));
  for (const auto& [reply, complaint] : kBadReplies) {
    service.Answer(kPath, reply);
    EXPECT_THAT(Refusal<BaiDuTranslate>(), HasSubstr(complaint));
  }
  config.Address = "http://127.0.0.1:1";
  EXPECT_THAT(Refusal<BaiDuTranslate>(), HasSubstr("connect"));
  // The address is still the unreachable one, so this message shows that the settings are checked
  // before connecting.
  config.AppId.clear();
  EXPECT_EQ(Refusal<BaiDuTranslate>(), "not set: PIER_TRANSLATE_APP_ID");
}

TEST_F(OnlineClient, TheCommandPrintsMergedTranslationsOrFailsWithNone) {
  const std::string folder = Env().data_folder;
  ReplaceFile(folder + "/texts.json", R"(["meet 魔王 {1}", ""])");
  ReplaceFile(folder + "/terms.json", R"({"魔王": "Demon Lord"})");
  const auto exit_status = [&](const std::string& key) {
    const std::string command = fmt::format(
        "cd '{}' && PIER_TRANSLATE_URL={} PIER_TRANSLATE_APP_ID={} PIER_TRANSLATE_KEY={} "
        "'{}' translate texts.json --glossary terms.json >out 2>log",
        folder, service.Url(), kAppId, key, PIER_DEV);
    const int status = std::system(command.c_str());
    // Gives -1 when the shell did not exit normally, which matches neither status expected below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };

  ASSERT_EQ(exit_status(kKey), 0);
  EXPECT_EQ(nlohmann::json::parse(ReadFile(folder + "/out").value()),
            nlohmann::json::array({"MEET Demon Lord {1}", ""}));
  EXPECT_THAT(ReadFile(folder + "/log"), Optional(AllOf(HasSubstr("翻译后数量：1"), Not(HasSubstr(kKey)))));

  for (const auto& [key, complaint] : {std::pair{"", "PIER_TRANSLATE_KEY"}, {"another", "Invalid Sign"}}) {
    EXPECT_EQ(exit_status(key), 1);
    // The shell empties the file on each run, so nothing is left here from the successful one.
    EXPECT_EQ(ReadFile(folder + "/out"), "");
    EXPECT_THAT(ReadFile(folder + "/log"), Optional(HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace translate
