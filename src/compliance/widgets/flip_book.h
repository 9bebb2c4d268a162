#pragma once

#include "engine/core/core.h"
#include "engine/graphics/sprite.h"

namespace compliance {

using namespace engine;

/// Leafs through sprites on its object's Image.
class AntiLoadingAnimation : public Component {
 public:
  float FPS = 5;
  std::vector<Sprite> SpriteFrames;
  bool IsPlaying = false, Foward = true, AutoPlay = false, Loop = false;
  FIELDS(FPS, SpriteFrames, IsPlaying, Foward, AutoPlay, Loop)

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  void Play() { IsPlaying = Foward = true; }
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  /// Back to the first frame.
  void Stop();
  void Rewind();
  /// Shows that sprite, if there is one.
  void SetSprite(int index);

  void Check() const override;

  void OnFirstFrame() override { AutoPlay ? Play() : Pause(); }
  void OnFrame() override;

 private:
  int mCurFrame = 0;
  /// The time since the last frame.
  float mDelta = 0;
};

}  // namespace compliance
