/*
 * Runs a tween from Advance, which turns elapsed time into a change of mFactor, lets Moved wrap or
 * turn it by style, and hands the eased result to the derived class through Sample and OnUpdate.
 * Frames, the first start and Internal_Play all lead there. mStarted marks whether a run has
 * begun, and clearing it makes the next Advance count the delay afresh.
 */
#include "compliance/tween/tweener.h"

namespace compliance {

void AntiTweener::Internal_Play(bool forward, bool resetToBeginning) {
  forward_ = forward;
  Active();
  if (resetToBeginning) ResetToBeginning();
  Advance();
}

void AntiTweener::Replay(bool, float factor) {
  Replay(true);
  // Comes after the reset, which would put the factor back to 0: a factor of 0.25 starts at 0.75
  // and leaves a quarter to go.
  SetUpFactor(1 - factor);
}

void AntiTweener::Toggle() {
  forward_ = mFactor <= 0 || !forward_;
  Active();
}

void AntiTweener::Stop(bool resetToBegining) {
  DeActive();
  if (resetToBegining) ResetToBeginning();
}

void AntiTweener::Kill() {
  OnBeKilledHandle();
  Destroy();
}

void AntiTweener::ResetToBeginning() {
  mStarted = false;
  SetUpFactor(IsForward() ? 0 : 1);
}

void AntiTweener::SetupTo(float factor) {
  mFactor = factor;
  if (!IsActive()) Sample(factor, false);
}

void AntiTweener::SetUpFactor(float factor) {
  SetTweenFactor(factor);
  Sample(mFactor, false);
}

void AntiTweener::ResetValue() {
  mStarted = mAutoKill = mPause = useFixedTime = false;
  mFactor = mTime = delay = 0;
  forward_ = ignoreTimeScale = true;
  style = Style::Once;
  easeMethod = AntiEaseMethod::linear;
  animationCurve = {};
  StopAllRoutines();
  RemoveAllOnFinished();
  OnResetHandle();
}

void AntiTweener::Reset() {
  if (mStarted) return;
  SetStartToCurrentValue();
  SetEndToCurrentValue();
}

void AntiTweener::OnActivate() {
  if (isStarted) Start(&AntiTweener::AdvanceAtFrameEnd);
}

void AntiTweener::OnDeactivate() {
  mStarted = false;
  StopAllRoutines();
}

Routine AntiTweener::AdvanceAtFrameEnd() {
  co_await EndOfFrame();
  Advance();
}

float AntiTweener::TimeStep() const {
  if (useFixedTime) return kFixedStep;
  return ignoreTimeScale ? Time().real_delta : Time().delta;
}

AntiTweener::Progress AntiTweener::Moved(float step) const {
  const float factor = mFactor + (duration == 0 ? 1 : step * amountPerDelta());
  if (style == Style::Loop && factor > 1) return {glm::fract(factor), forward_};
  // Past the end, 1.25 becomes 0.75 with the direction turned; below the start, -0.25 becomes
  // 0.25.
  if (style == Style::PingPong && factor > 1) return {1 - glm::fract(factor), !forward_};
  if (style == Style::PingPong && factor < 0) return {glm::fract(-factor), !forward_};
  return {factor, forward_};
}

float AntiTweener::CalcFactorValue(float factor) const {
  factor = std::clamp(factor, 0.f, 1.f);
  if (easeMethod == AntiEaseMethod::linear) return animationCurve.Evaluate(factor);
  return AntiTweenMath::GetEasingFunction(easeMethod)(0, 1, factor);
}

void AntiTweener::Advance() {
  float step = TimeStep();
  if (!std::exchange(mStarted, true)) {
    // The first call only starts the clock, so the length of that frame counts neither towards the
    // delay nor towards the factor.
    step = mTime = 0;
    mStartTime = delay;
  }
  if (mPause || (mTime += step) < mStartTime) return;

  const Progress progress = Moved(step);
  mFactor = progress.factor;
  forward_ = progress.forward;
  const bool ends = style == Style::Once && (duration == 0 || mFactor < 0 || mFactor > 1);
  if (!ends) return Sample(mFactor, false);

  SetTweenFactor(mFactor);
  Sample(mFactor, true);
  // Switched off before the event, so that a listener can set the tween going again. A listener
  // may also destroy it, hence the check before Kill.
  DeActive();
  finishEvent();
  if (mAutoKill && !IsDestroyed()) Kill();
}

}  // namespace compliance
