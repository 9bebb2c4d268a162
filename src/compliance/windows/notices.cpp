/*
 * Fills windows that exist to be read. The privacy window downloads its policy in a routine and
 * falls back to the bundled copy, then to an error text, while the message box takes its labels
 * from the arguments it was opened with.
 */
#include "compliance/windows/notices.h"

#include "engine/core/assets.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"

namespace compliance {

constexpr std::string_view kOwnPolicy = "text/Privacy_CN.txt";

Routine PrivacyDetailWindow::LoadPrivacyContent() {
  ChangeDesc("正在读取隐私政策内容，请稍候...");
  const Transfer transfer(HttpRequest::Get(AntiSetting::General().isPrivacyUrl));
  co_await transfer.Done();

  const HttpReply& reply = transfer.Reply();
  if (!reply.Failed()) co_return ChangeDesc(reply.body);
  log::Info("隐私协议读取失败:{}", reply.error);
  const Assets& assets = Shared<Assets>();
  ChangeDesc(assets.Has(kOwnPolicy) ? assets.Read(kOwnPolicy)
                                    : "隐私私政策内容读取失败，请重试:" + reply.error);
}

void AntiMessageBoxWindow::OnShowIng(const ScreenArgs& args) {
  const std::array labels{title, infomation};
  for (size_t i = 0; i < std::min(args.size(), labels.size()); ++i) {
    // An argument of another type, such as a plain character pointer, yields null here, and its
    // label keeps the text it had.
    if (const auto* text = std::any_cast<std::string>(&args[i])) labels[i]->text = *text;
  }
}

AFTER_FIRST_SCENE(&PrivacyDetailWindow::OnLoad);
AFTER_FIRST_SCENE(&AgeTipWindow::OnLoad);
AFTER_FIRST_SCENE(&AntiMessageBoxWindow::OnLoad);
COMPONENTS(PrivacyDetailWindow, AgeTipWindow, AntiMessageBoxWindow)

}  // namespace compliance
