/*
 * Collects a name and identity number, posts them to the back end and acts on its verdict. A press
 * of confirm checks for empty fields, then starts a routine that covers the window while the
 * request runs. Only a verified reply with a usable birth date registers the player and closes the
 * window; other outcomes put up a message and leave it open for another try.
 */
#include "compliance/windows/register_window.h"

#include "compliance/rules/identity.h"
#include "compliance/system/system.h"
#include "compliance/widgets/toast.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"

namespace compliance {
namespace {

void Complain(const std::string& message) {
  AntiMessageBoard::ShowMessage(message, AntiMessageBoard::MessageBoardType::Error);
}

/// A reply as the log may have it. Any free text in it could repeat the name or the number, so only the
/// verdict is left.
std::string Masked(const std::string& body) {
  std::optional<RealNameResult> result = FromJson<RealNameResult>(body);
  // A body that can't be parsed might hold anything, so only its size is logged.
  if (!result) return fmt::format("({} bytes)", body.size());
  for (std::string* text : {&result->realname, &result->idcard, &result->reason}) {
    // Empty fields stay empty, so the log still shows which ones the reply lacked.
    if (!text->empty()) *text = "***";
  }
  return ToJson(*result);
}

}  // namespace

void AddictionRegisterWindow::OnAwake() {
  confirmBtn->clicked.Add(*this, [this] { ClickConfirmBtn(); });
  cancelBtn->clicked.Add(*this, [this] { ClickCancelBtn(); });
  CloseError();
}

void AddictionRegisterWindow::OnShowIng(const ScreenArgs&) {
  registerTipText->text = AntiSetting::General().registerTips;
  ShowLoading(false);
}

void AddictionRegisterWindow::OnClosed() {
  // The window is kept, and the next player at this device must not find them in it.
  nameInputField->text.clear();
  idInputField->text.clear();
}

void AddictionRegisterWindow::ClickConfirmBtn() {
  if (nameInputField->text.empty()) return ShowError("身份证姓名不能为空");
  if (idInputField->text.empty()) return ShowError("请输入正确的身份证号码");
  StartRequestRegister(nameInputField->text, idInputField->text, idInputField->text, Kit().UserId());
}

void AddictionRegisterWindow::ClickCancelBtn() {
  CloseScreen();
  EndApplication();
}

void AddictionRegisterWindow::StartRequestRegister(std::string cardName, std::string cardNum, std::string ai,
                                                   std::string userId) {
  // The record takes the number before the name, the reverse of the parameters. Both are strings,
  // so a swap would compile unnoticed.
  Start(&AddictionRegisterWindow::RequestId,
        CardInfo{std::move(cardNum), std::move(cardName), AntiSetting::Get().projectName, std::move(ai),
                 std::move(userId)});
}

void AddictionRegisterWindow::Internal_RequestRegister(std::string cardName, std::string cardNum,
                                                       std::string ai, std::string userId) {
  // With the window closed the call does nothing, and its arguments are dropped.
  auto* window =
      IsOpen() ? dynamic_cast<AddictionRegisterWindow*>(Windows().GetWindow(WINDOW_NAME)) : nullptr;
  if (window)
    window->StartRequestRegister(std::move(cardName), std::move(cardNum), std::move(ai), std::move(userId));
}

Routine AddictionRegisterWindow::RequestId(CardInfo card) {
  // Checked before the loading cover goes up, so this way out has nothing to take down.
  if (!Env().is_online()) co_return Complain("无网络连接");

  ShowLoading(true);
  const std::string address = AntiSetting::General().isRealIdUrl;
  log::Info("请求实名制地址：{}", address);
  HttpRequest request = HttpRequest::Post(address, "application/json;charset=utf-8", ToJson(card));
  request.confidential = true;
  const Transfer transfer(std::move(request));
  co_await transfer.Done();
  // Comes before the reply is judged, so that each outcome below leaves the window usable again.
  ShowLoading(false);

  const HttpReply& reply = transfer.Reply();
  log::Info("实名制请求返回的信息：{}", Masked(reply.body));
  if (reply.Failed() || reply.body.empty()) {
    log::Info("请求实名制错误：{}==={}", reply.error, Masked(reply.body));
    co_return Complain("请求错误，请确定网络状态并重新尝试！");
  }

  // Malformed JSON becomes a default record and goes through the same checks as a real reply.
  const RealNameResult result = FromJson<RealNameResult>(reply.body).value_or(RealNameResult());
  // The birth date is tested too, because the number is what gets handed on: a positive verdict
  // without a readable date counts as a mismatch.
  if (result.result == "1" && result.isok && AntiUtil::BirthDateOf(result.idcard)) {
    Kit().Internal_RegisterSuccess(result.idcard);
    CloseScreen();
  } else if (result.result == "3") {
    Complain("身份实名认证中，当前无法进入，如多次尝试验证失败，建议24小时后重试");
  } else {
    Complain("身份证错误或身份证姓名不匹配！请重新认证！");
  }
}

void AddictionRegisterWindow::ShowLoading(bool shown) {
  loading->SetShown(shown);
  // Blocks presses while a request runs, so confirm can't start a second one.
  canvasGroup->pressable = !shown;
}

void AddictionRegisterWindow::ShowError(std::string content) {
  errorText->text = std::move(content);
  // Drops the timer of an earlier message. With messages at 0 and 1.5, the first timer would
  // otherwise clear the second message at 2 instead of 3.5.
  Stop(&AddictionRegisterWindow::CloseError);
  After(2, &AddictionRegisterWindow::CloseError);
}

AFTER_FIRST_SCENE(&AddictionRegisterWindow::OnLoad);
COMPONENTS(AddictionRegisterWindow)

}  // namespace compliance
