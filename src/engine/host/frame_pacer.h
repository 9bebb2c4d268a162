#pragma once

namespace engine {

/// Keeps frames to a steady beat. A frame stands for a whole number of beats, and for exactly one while the
/// machine keeps up, so the jitter of the real clock never reaches the game.
class FramePacer {
 public:
  struct Frame {
    /// How long to sleep before it.
    double wait;
    /// How much time it stands for.
    float seconds;
  };

  /// `now` is in seconds since the first frame.
  Frame Next(double now, int frames_per_second);

 private:
  double due_ = 0;
};

}  // namespace engine
