#pragma once

#include "compliance/tween/easing.h"
#include "framework/base/base_object.h"

namespace compliance {

/// Moves a factor between 0 and 1 while it is enabled, eases it, and has a derived class apply it.
class AntiTweener : public framework::BaseObject {
 public:
  enum class Style { Once, Loop, PingPong };
  enum class Direction { Reverse = -1, Toggle, Forward };

  /// With `linear`, the curve gives the shape.
  AntiEaseMethod easeMethod = AntiEaseMethod::linear;
  Style style = Style::Once;
  TweenCurve animationCurve;
  bool ignoreTimeScale = true;
  bool useFixedTime = false;
  float delay = 0;
  /// At 0 it jumps to its end.
  float duration = 1;
  /// Begin reuses only a tween of group 0.
  int tweenGroup = 0;
  bool isSequenced = false;
  FIELDS(easeMethod, style, animationCurve, ignoreTimeScale, useFixedTime, delay, duration, tweenGroup)

  /// Raised when a `Once` tween ends.
  Signal<> finishEvent;

  /// The object's tween of that class, or a new one: back at its defaults, and running.
  template <class T>
  static T& Begin(Object& object, float duration) {
    T* tween = nullptr;
    for (Component& component : object.Components()) {
      T* found = dynamic_cast<T*>(&component);
      if (!tween && found && found->tweenGroup == 0) tween = found;
    }
    if (!tween) tween = &object.Add<T>();
    tween->ResetValue();
    tween->duration = duration;
    tween->Active();
    return *tween;
  }

  AntiTweener& SetAutoKill(bool kill) { return Set(mAutoKill, kill); }
  AntiTweener& SetEasyType(AntiEaseMethod method) { return Set(easeMethod, method); }
  AntiTweener& SetDelay(float seconds) { return Set(delay, seconds); }
  AntiTweener& SetLoopType(Style type) { return Set(style, type); }
  AntiTweener& SetRecycleAble(bool able) { return Set(isRecycleAble, able); }
  void SetOnFinished(std::function<void()> action) { finishEvent.Add(std::move(action)); }
  void RemoveAllOnFinished() { finishEvent.Clear(); }

  void Play() { Play(forward_); }
  void Play(bool forward) { Internal_Play(forward, false); }
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Replay() { Replay(forward_); }
  void Replay(bool forward) { Internal_Play(forward, true); }
  /// Always forward, with `factor` of the way still to go.
  void Replay(bool forward, float factor);
  /// Turns round, or sets out if it is at the start.
  void Toggle();
  void TogglePlay() { IsEnabled() ? Stop() : Play(); }

  void Stop(bool resetToBegining = false);
  void Active() { SetEnabled(true); }
  void DeActive() { SetEnabled(false); }
  void Kill();
  void Pause() { mPause = true; }
  void UnPause() { mPause = false; }
  void TogglePause() { mPause = !mPause; }

  /// To where the present direction starts.
  void ResetToBeginning();
  void SetupToBeginning() { SetupTo(0); }
  void SetupToEnd() { SetupTo(1); }
  void SetUpFactor(float factor);
  float tweenFactor() const { return mFactor; }
  /// Without applying it.
  void SetTweenFactor(float factor) { mFactor = std::clamp(factor, 0.f, 1.f); }
  void Sample(float factor, bool isFinished) { OnUpdate(CalcFactorValue(factor), isFinished); }

  /// The factor's change in a second.
  float amountPerDelta() const { return duration == 0 ? 1000 : (forward_ ? 1 : -1) / std::abs(duration); }
  bool IsForward() const { return amountPerDelta() > 0; }
  Direction direction() const { return IsForward() ? Direction::Forward : Direction::Reverse; }
  bool IsPause() const { return mPause; }
  bool IsPlaying() const { return !mPause && IsEnabled(); }
  bool IsRecycleable() const { return !isSequenced && isRecycleAble; }
  /// The eased value one step ahead.
  float GetNextFactor() const { return CalcFactorValue(Moved(TimeStep()).factor); }

  void ResetValue();
  /// For a tool that has just added it: until it has started, it takes the present value for both ends.
  void Reset();
  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  void OnActivate() override;
  void OnFrame() override { Advance(); }
  void OnDeactivate() override;
  void OnDestroy() override { RemoveAllOnFinished(); }

 protected:
  void OnStart() override { Advance(); }
  virtual void OnResetHandle() {}
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  virtual void OnBeKilledHandle() {}

 private:
  struct Progress {
    float factor;
    bool forward;
  };

  template <class T>
  AntiTweener& Set(T& field, T value) {
    field = value;
    return *this;
  }

  void Internal_Play(bool forward, bool resetToBeginning);
  void SetupTo(float factor);
  float TimeStep() const;
  /// Where a step leads, with the wrapping of its style.
  Progress Moved(float step) const;
  float CalcFactorValue(float factor) const;
  void Advance();
  Routine AdvanceAtFrameEnd();

  /// Whether the delay has begun to count.
  bool mStarted = false;
  float mStartTime = 0, mTime = 0;
  float mFactor = 0;
  bool forward_ = true;
  bool mAutoKill = false, mPause = false, isRecycleAble = true;
};

}  // namespace compliance
