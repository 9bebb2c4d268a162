/*
 * Computes the values that tweens run through, from named equations or from curves with keys. Each
 * equation is a shape that turns progress from 0 to 1 into a blending factor, and kMethods lists
 * the shapes with their names. GetEasingFunction finds a shape by its position there, and the
 * field reader turns a name into that position, so the table and AntiEaseMethod must keep the same
 * order.
 */
#include "compliance/tween/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace compliance {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kSwingPeriod = 0.3f;
constexpr float kOvershoot = 1.70158f;

// Each family is written once, as it eases in. Out and InOut make its other two members.

using Shape = float (*)(float);

// Turns the shape round by half a turn: for a square, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
template <Shape kIn>
float Out(float t) {
  return 1 - kIn(1 - t);
}

// Runs the shape at half size, then mirrored: for a square, 0.25 gives 0.125 and 0.75 gives 0.875.
template <Shape kIn>
float InOut(float t) {
  return t < 0.5f ? kIn(2 * t) / 2 : 1 - kIn(2 - 2 * t) / 2;
}

template <int kExponent>
float Power(float t) {
  return std::pow(t, float{kExponent});
}

float Sine(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Overshooting(float t, float by) { return t * t * ((by + 1) * t - by); }
// Dips to about -0.1 near t = 0.42 before it rises.
float Back(float t) { return Overshooting(t, kOvershoot); }
// Dips to about -0.2, which InOut halves, so easeInOutBack goes as deep as easeInBack.
float FartherBack(float t) { return Overshooting(t, kOvershoot * 1.525f); }
float Swing(float t) { return std::sin(t * 2 * kHalfTurn / kSwingPeriod); }
// The ends are returned as they are, since the formula gives about -0.0005 at 0.
float Elastic(float t) { return t == 0 || t == 1 ? t : -Expo(t) * Swing(t - 1 - kSwingPeriod / 4); }

float Bounce(float t) {
  // Four arcs of one parabola, counted back from the end.
  const float x = (1 - t) * 2.75f;
  // The floor makes neighbouring arcs meet at 0: at x = 1 the second gives 1 - (0.25 + 0.75).
  const auto arc = [x](float middle, float floor) { return 1 - ((x - middle) * (x - middle) + floor); };
  if (x < 1) return arc(0, 0);
  if (x < 2) return arc(1.5f, 0.75f);
  return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float Linear(float t) { return std::clamp(t, 0.f, 1.f); }

float Spring(float t) {
  // Without the clamp, a t above 1 would give pow a negative base and the result would be NaN.
  t = Linear(t);
  return (std::sin(t * kHalfTurn * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
         (1 + 1.2f * (1 - t));
}

struct Method {
  std::string name;
  Shape shape;
};

// kHalf is the shape for the InOut member, where it has to differ from the other two.
template <Shape kIn, Shape kHalf = kIn>
void AddFamily(std::vector<Method>& methods, const std::string& name) {
  methods.push_back({"easeIn" + name, kIn});
  methods.push_back({"easeOut" + name, Out<kIn>});
  methods.push_back({"easeInOut" + name, InOut<kHalf>});
}

/// In the order of AntiEaseMethod.
const std::vector<Method> kMethods = [] {
  std::vector<Method> methods;
  AddFamily<Power<2>>(methods, "Quad");
  AddFamily<Power<3>>(methods, "Cubic");
  AddFamily<Power<4>>(methods, "Quart");
  AddFamily<Power<5>>(methods, "Quint");
  AddFamily<Sine>(methods, "Sine");
  AddFamily<Expo>(methods, "Expo");
  AddFamily<Circ>(methods, "Circ");
  // Seven families of three come before it, so it lands at index 21, like its enumerator.
  methods.push_back({"linear", Linear});
  methods.push_back({"spring", Spring});
  AddFamily<Bounce>(methods, "Bounce");
  AddFamily<Back, FartherBack>(methods, "Back");
  AddFamily<Elastic>(methods, "Elastic");
  return methods;
}();

}  // namespace

float TweenCurve::Evaluate(float time) const {
  if (keys.empty()) return time;
  // Finds the first key later than time, which needs sorted keys. The key before it is then not
  // later than time, so span below is above 0 even where keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key &a = *std::prev(next), &b = *next;
  const float span = b.time - a.time, t = (time - a.time) / span;
  // A cubic Hermite segment. On the default curve, 0.25 gives 0.15625 from the lerp and 0.09375
  // from the tangents, together 0.25.
  return std::lerp(a.value, b.value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * (a.outTangent * (1 - t) - b.inTangent * t);
}

AntiTweenMath::EasingFunction AntiTweenMath::GetEasingFunction(AntiEaseMethod method) {
  const auto index = static_cast<size_t>(method);
  if (index >= kMethods.size()) return nullptr;
  return [shape = kMethods[index].shape](float start, float end, float t) {
    return std::lerp(start, end, shape(t));
  };
}

float AntiTweenMath::clerp(float start, float end, float value) {
  const float way = end - start;
  // From 350 to 10 the way is -340, which becomes 20, so halfway is 360. The result is not brought
  // back below 360.
  return start + (way < -180 ? way + 360 : way > 180 ? way - 360 : way) * value;
}

float AntiTweenMath::punch(float amplitude, float value) {
  // Swings around 0, not towards a target: at 0.075, a quarter of the period, it is about 0.59 of
  // the amplitude.
  return value == 0 || value == 1 ? 0 : std::exp2(-10 * value) * amplitude * Swing(value);
}

}  // namespace compliance

void engine::FieldCodec<compliance::AntiEaseMethod>::Read(compliance::AntiEaseMethod& method,
                                                          const Node& node, Reader&) {
  std::vector<std::string> names;
  names.reserve(compliance::kMethods.size());
  for (const auto& known : compliance::kMethods) names.push_back(known.name);
  method = static_cast<compliance::AntiEaseMethod>(detail::ReadEnumerator(names, node));
}
