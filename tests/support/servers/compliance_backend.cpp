/*
 * Answers the requests of a game's age and identity checks from a local server. Settings, the
 * holiday reply and the privacy text are fixed answers, while the identity and plate replies are
 * worked out from each request's JSON body. The base server is already listening when the
 * constructor body runs, which is why the settings can contain its own URL. Changing the settings
 * later just replaces the answer at their path.
 */
#include "support/servers/compliance_backend.h"

#include <nlohmann/json.hpp>

namespace testing_support {
namespace {

using nlohmann::json;

// The numbers and the texts state the same limits and must be changed together: 5000 goes with 50
// yuan in the pay text, and 3600 with one hour a day. The upper age of a band is exclusive, so a
// player of 16 falls in the last one. Placeholders such as {0} are sent out unfilled.
constexpr const char* kData = R"({
  "projectSettingData": {
    "aboveAge": 0,
    "hasPayContent": false,
    "ageTipContent": "一、《灯笼码头》是一款解谜冒险游戏，适合年满8周岁的玩家。建议未成年人在家长陪同下游玩。\n\n二、游戏讲述男孩米洛和小狗铜板在码头上修好发条人、寻找回家之路的故事。画面为卡通风格，玩法以观察、推理和简单的操作为主，没有陌生人社交。\n\n三、游戏设有实名认证。未成年人每天可以游玩的时段和时长都有限制。\n\n四、游戏中的谜题有助于锻炼观察力、记忆力和耐心。"
  },
  "generalSettingData": {
    "supportAntiAddictionSystem": true,
    "showPrivacy": true,
    "isContactInformation": "这是本机上的演示后台，没有客服。\n正式发行时，这里显示发行方的联系方式。",
    "paySetting": {"limitSettings": [
      {"minAge": 0, "maxAge": 8, "payDatas": {"datas": [{"payLimitType": 0, "limitValue": 0}]}},
      {"minAge": 8, "maxAge": 16, "payDatas": {"datas": [
        {"payLimitType": 0, "limitValue": 5000}, {"payLimitType": 3, "limitValue": 20000}]}},
      {"minAge": 16, "maxAge": 18, "payDatas": {"datas": [
        {"payLimitType": 0, "limitValue": 10000}, {"payLimitType": 3, "limitValue": 40000}]}}]},
    "timeLimitSetting": {"settings": [
      {"limitMode": [0, 1, 2], "limitCondition": 0, "dayLimitData": {"setting": {
        "isLimitAccumulative": true, "limitAccumulativeValue": 3600,
        "isLimitTimePeriod": true, "startTime": {"hour": 8}, "endTime": {"hour": 21}}}}]},
    "privacyTips": "欢迎来到灯笼码头！开始之前，请阅读隐私政策。\n\n为了完成实名认证，我们会把您填写的姓名和身份证号码发送给认证服务。本机只保存出生日期、游玩时长和消费总额。\n\n未满14周岁的玩家，请和监护人一起阅读。",
    "registerTips": "开始游戏之前，请填写本人的真实姓名和身份证号码。这些信息只用于核验年龄。",
    "warningText": "为了保护未成年人，本游戏需要实名认证。\n\n{0}\n\n{1}",
    "timeEndText": "今天的游玩时间已经用完了。休息一下，明天再来码头吧！",
    "noDataText": "今天不向未成年人开放，改天再来吧。",
    "limitHourText": "现在是休息时间。未成年人可以在每天8时至21时游玩。",
    "registerSuccessText_UnderAge": "认证完成：您是未成年人。\n\n{0}",
    "playTimeText": "今日已玩 {0} / {1} 分钟",
    "registerSuccessText": "实名认证成功",
    "timeLimitText": "未成年人只能在每天8时至21时游玩，每天累计不超过1小时。",
    "payText": "未满8周岁不能消费。8至15周岁单次不超过50元，每月不超过200元；16至17周岁单次不超过100元，每月不超过400元。",
    "noPayText": "本游戏没有付费内容。"
  }
})";

LoopbackServer::Response Verify(const LoopbackServer::Request& request) {
  const json card = json::parse(request.body);
  const std::string number = card.value("cardNo", "");
  // The length is tested first because substr throws when it starts past the end. Characters 14 to
  // 16, counted from zero, decide: "999" there gives result "3" with isok false. Other numbers of
  // 18 or 15 characters give "1", and any other length "2".
  const bool pending = number.size() == 18 && number.substr(14, 3) == "999";
  const bool verified = !pending && (number.size() == 18 || number.size() == 15);
  const json reply{{"result", verified  ? "1"
                              : pending ? "3"
                                        : "2"},
                   {"isok", verified},
                   {"realname", card.value("realName", "")},
                   {"idcard", number}};
  return {reply.dump()};
}

LoopbackServer::Response Plate(const LoopbackServer::Request& request) {
  const std::string project = json::parse(request.body).value("projectName", "");
  if (project.empty()) return {R"({"code": 741, "message": "no projectName"})"};
  const json record{{"plateNumber", project + "　演示版号（非正式）"}};
  return {json{{"code", 200}, {"message", "ok"}, {"data", {{"copyrightMsg", record.dump()}}}}.dump()};
}

}  // namespace

ComplianceBackend::ComplianceBackend(Options options) : LoopbackServer(options) {
  ChangeSettings("{}");
  Answer(kHoliday, R"({"result": 0, "msg": "working day"})");
  Answer(kPrivacy, "演示用隐私政策\n\n这个后台只在本机运行，关闭后不留下任何数据。");
  On(kRealName, Verify);
  On(kPlate, Plate);
}

void ComplianceBackend::ChangeSettings(const std::string& patch) {
  // Each call starts from the built-in data, so patches do not add up and "{}" brings the defaults
  // back.
  json data = json::parse(kData);
  data["generalSettingData"].update({{"isHolidayUrl", Url() + kHoliday},
                                     {"isRealIdUrl", Url() + kRealName},
                                     {"isPrivacyUrl", Url() + kPrivacy},
                                     {"isGameUrl", Url() + "/game/"},
                                     {"isGameEnUrl", Url() + "/en/game/"}});
  // The patch comes after the URLs and can therefore replace them. By the merge patch rules, a
  // null removes a key and an array replaces the old one whole.
  data.merge_patch(json::parse(patch));
  Answer(kSettings, json{{"code", "200"}, {"message", "ok"}, {"data", data}}.dump());
}

}  // namespace testing_support
