/*
 * Keeps the played-time text and its visibility in step with the kit's events for as long as the
 * component is active. Each event leads to a fresh read of the kit's state, and ShowUI acts only
 * when the wanted visibility differs from _isShow.
 */
#include "compliance/widgets/time_display.h"

#include "compliance/rules/format.h"
#include "compliance/system/system.h"
#include "compliance/tween/tweens.h"
#include "engine/scene/builder.h"

namespace compliance {

AntiTimeUI* AntiTimeUI::Create(Object& parent) {
  return HasTemplate("AntiTimeUI") ? &Instantiate("AntiTimeUI", parent).Get<AntiTimeUI>() : nullptr;
}

void AntiTimeUI::OnActivate() {
  time_listener_ = AntiAddictionSystem::Events().OnPlayTimeChanged.Add([this] { UpdateTime(); });
  state_listener_ =
      AntiAddictionSystem::Events().OnTimeUIStateChanged.Add([this] { OnTimeUIStateChanged(); });
  UpdateTime();
  UpdateUIState(false);
}

void AntiTimeUI::OnDeactivate() {
  AntiAddictionSystem::Events().OnPlayTimeChanged.Remove(time_listener_);
  AntiAddictionSystem::Events().OnTimeUIStateChanged.Remove(state_listener_);
}

void AntiTimeUI::OnTimeUIStateChanged() {
  UpdateUIState(true);
  UpdateTime();
}

void AntiTimeUI::UpdateTime() { ChangeTime(Kit().PlayedMinutes(), Kit().AllowPlayMinutes()); }

void AntiTimeUI::ChangeTime(int current, int total) {
  // Time past the limit is capped: 75 minutes played of 60 allowed fills in 60 and 60.
  contentText->text = FillIn(AntiSetting::General().playTimeText,
                             {std::to_string(std::min(current, total)), std::to_string(total)});
}

void AntiTimeUI::UpdateUIState(bool useTween) { ShowUI(Kit().IsCanShowTimeUI(), useTween); }

void AntiTimeUI::ShowUI(bool isShow, bool useTween) {
  if (std::exchange(_isShow, isShow) == isShow) return;
  // A fade out needs the child still shown, so with a tween it stays on and only its alpha goes to
  // 0.
  child->SetShown(isShow || useTween);
  if (useTween) AntiTweenAlpha::Begin(*child, 0.3f, isShow ? 1 : 0);
}

COMPONENTS(AntiTimeUI)

}  // namespace compliance
