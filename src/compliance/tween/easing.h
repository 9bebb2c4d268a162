#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/fields.h"

namespace compliance {

using namespace engine;

// clang-format off
enum class AntiEaseMethod {
  easeInQuad,    easeOutQuad,    easeInOutQuad,
  easeInCubic,   easeOutCubic,   easeInOutCubic,
  easeInQuart,   easeOutQuart,   easeInOutQuart,
  easeInQuint,   easeOutQuint,   easeInOutQuint,
  easeInSine,    easeOutSine,    easeInOutSine,
  easeInExpo,    easeOutExpo,    easeInOutExpo,
  easeInCirc,    easeOutCirc,    easeInOutCirc,
  linear,        spring,
  easeInBounce,  easeOutBounce,  easeInOutBounce,
  easeInBack,    easeOutBack,    easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
};
// clang-format on

/// A curve through keys, each of which says how steeply it is reached and left. The default is a straight
/// line from (0, 0) to (1, 1).
struct TweenCurve {
  struct Key {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    FIELDS(time, value, inTangent, outTangent)
  };

  /// In order of time.
  std::vector<Key> keys{{0, 0, 0, 1}, {1, 1, 1, 0}};
  FIELDS(keys)

  /// Without keys, the time itself.
  float Evaluate(float time) const;
};

struct AntiTweenMath {
  using EasingFunction = std::function<float(float start, float end, float value)>;

  /// A curve in the place of an equation.
  struct EaseAnimationCurve {
    TweenCurve curve;
    float Evaluate(float /*start*/, float /*end*/, float value) const { return curve.Evaluate(value); }
  };

  /// Empty for a value that names no method.
  static EasingFunction GetEasingFunction(AntiEaseMethod method);

  /// Between two angles in degrees, the short way round.
  static float clerp(float start, float end, float value);
  /// A swing that dies away.
  static float punch(float amplitude, float value);

  /// For numbers, vectors and colours. A factor beyond 0 or 1 overshoots.
  template <class T>
  static T GetValueFromFactor(T from, T to, float factor) {
    return static_cast<T>(from * (1 - factor) + to * factor);
  }
  static Color GetValueFromFactor(Color from, Color to, float factor, bool alpha_only) {
    const Color blend = GetValueFromFactor(from, to, factor);
    return alpha_only ? Color(Vec3(from), blend.a) : blend;
  }
};

}  // namespace compliance

/// There are more methods than the engine finds names for by itself.
template <>
struct engine::FieldCodec<compliance::AntiEaseMethod> {
  static std::string Name() { return "easing"; }
  static void Read(compliance::AntiEaseMethod& method, const Node& node, Reader&);
};
