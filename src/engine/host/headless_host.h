#pragma once

#include <functional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/math.h"

namespace engine {

/// An application without a window or sound. Frames run as fast as they can and stand for exactly 1/60 s
/// each, so the same seed and the same injected input give the same run. Nothing is drawn until asked for.
class HeadlessHost {
 public:
  explicit HeadlessHost(Environment environment, Size screen = {1920, 1080});

  /// Runs that much game time, or less if the game quits.
  void Run(float seconds);
  /// Runs frames until the condition holds, for at most that much game time; false if it never did.
  bool RunUntil(const std::function<bool()>& done, float seconds);
  /// Writes what the screen would show now, as a PNG file.
  void SavePicture(const std::string& path);

 private:
  Application application_;
};

}  // namespace engine
