#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/property.h"
#include "engine/core/node.h"

namespace engine {

/// How long something lasts, and whether it then begins again.
struct Span {
  float seconds = 0;
  bool repeats = false;
};

/// One property over time, as one line of text gives it: "0 30@0.1 out 0", "wave 5 every 3 phase 0.5".
class Track {
 public:
  /// `span` is that of the state, and counts unless the line says `every`. Throws a DataError.
  Track(const Node& line, Property property, Span span);

  /// A number is the first part, and so are `shown` (0 or 1) and the index into Sprites().
  Vec3 At(double seconds) const;

  const std::vector<std::string>& Sprites() const { return sprites_; }

 private:
  enum class Form { kKeys, kWave, kSpin, kFlicker };
  friend class TrackParser;

  Form form_ = Form::kKeys;
  Span span_;
  float phase_ = 0;
  float amount_ = 0;
  float around_ = 0;
  Curve curve_;
  std::vector<std::string> sprites_;
};

/// A word with a time pinned to it or not: "30@0.5", "30".
struct TimedWord {
  std::string word;
  std::optional<float> time;
};

/// Splits a line at its spaces. Throws a DataError at a time that is not a number.
std::vector<TimedWord> ReadWords(const Node& line);

}  // namespace engine
