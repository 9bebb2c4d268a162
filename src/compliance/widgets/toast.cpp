/*
 * Runs a message through two fades that both end in OnFinish, where isShow tells them apart: set,
 * it waits and then fades out; cleared, it destroys the object.
 */
#include "compliance/widgets/toast.h"

#include "compliance/system/system.h"
#include "compliance/tween/tweens.h"
#include "engine/scene/builder.h"

namespace compliance {

constexpr float kFadeSeconds = 0.5f;

void AntiMessageBoard::ShowMessage(const std::string& message, MessageBoardType type) {
  Object* layer = Kit().AntiUILayer();
  if (layer && HasTemplate(kTemplate))
    Instantiate(kTemplate, *layer).Get<AntiMessageBoard>().Show(message, type);
}

void AntiMessageBoard::Show(const std::string& message, MessageBoardType type) {
  isShow = true;
  contentText->text = message;
  bgImg->color = type == MessageBoardType::Error ? errorColor : normalColor;
  AntiTweenAlpha& fade = AntiTweenAlpha::Begin(Self(), kFadeSeconds, 1);
  // Begin took the present alpha as the start, so both the start and the alpha on show are put to
  // 0 here.
  fade.SetValue(fade.from = 0);
  fade.SetOnFinished([this] { OnFinish(); });
}

void AntiMessageBoard::OnFinish() {
  if (!isShow) return Self().Destroy();
  After(2, &AntiMessageBoard::DelayClose);
}

void AntiMessageBoard::DelayClose() {
  isShow = false;
  // Begin clears the listeners of a reused tween, so OnFinish has to be added again.
  AntiTweenAlpha::Begin(Self(), kFadeSeconds, 0).SetOnFinished([this] { OnFinish(); });
}

COMPONENTS(AntiMessageBoard)

}  // namespace compliance
