#pragma once

#include "compliance/tween/tweener.h"

namespace compliance {

/// A tween of one value of its object, from `from` to `to`.
template <class Value>
struct ValueTween : AntiTweener {
  Value from, to;
  MORE_FIELDS(AntiTweener, from, to)

  virtual Value value() const = 0;
  virtual void SetValue(Value value) = 0;

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

 protected:
  explicit ValueTween(Value initial) : from(initial), to(initial) {}

  void OnUpdate(float factor, bool) override {
    SetValue(AntiTweenMath::GetValueFromFactor(from, to, factor));
  }

  /// Sets out from the present value. With no time for it, it is there at once.
  void HeadFor(Value target) {
    from = value();
    to = target;
    if (duration > 0) return;
    Sample(1, true);
    DeActive();
  }
};

/// Fades its object's CanvasGroup, or else its picture or text.
struct AntiTweenAlpha : ValueTween<float> {
  AntiTweenAlpha() : ValueTween(1) {}
  static AntiTweenAlpha& Begin(Object& object, float duration, float alpha);

  float value() const override;
  void SetValue(float alpha) override;

 protected:
  void OnUpdate(float factor, bool ended) override {
    ValueTween::OnUpdate(std::clamp(factor, 0.f, 1.f), ended);
  }
};

struct AntiTweenPosition : ValueTween<Vec3> {
  AntiTweenPosition() : ValueTween(Vec3(0)) {}
  /// Without `worldSpace`, a tween that is reused keeps the space that it had.
  static AntiTweenPosition& Begin(Object& object, float duration, Vec3 position,
                                  std::optional<bool> worldSpace = {});

  bool worldSpace = false;
  MORE_FIELDS(ValueTween, worldSpace)

  Vec3 value() const override { return worldSpace ? Self().Position() : Self().LocalPosition(); }
  void SetValue(Vec3 place) override {
    worldSpace ? Self().SetPosition(place) : Self().SetLocalPosition(place);
  }
};

}  // namespace compliance
