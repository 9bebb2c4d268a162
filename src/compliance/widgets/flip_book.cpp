/*
 * Turns pictures by adding up frame time in mDelta while playing, then moving mCurFrame one place
 * and showing that sprite.
 */
#include "compliance/widgets/flip_book.h"

#include "engine/ui/image.h"

namespace compliance {

void AntiLoadingAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void AntiLoadingAnimation::Stop() {
  SetSprite(mCurFrame = 0);
  Pause();
}

void AntiLoadingAnimation::Rewind() {
  Stop();
  Play();
}

void AntiLoadingAnimation::SetSprite(int index) {
  // With no pictures there is nothing to show, which is as good as the first of them.
  Image* image = Self().TryGet<Image>();
  if (!image || index < 0 || index >= FrameCount()) return;
  image->sprite = SpriteFrames[index];
  image->UseSpriteSize();
}

void AntiLoadingAnimation::Check() const {
  if (!Self().TryGet<Image>()) throw SceneError("a flip-book needs an Image on its object");
}

void AntiLoadingAnimation::OnFrame() {
  // At 5 FPS the picture changes once more than 0.2 seconds have gathered; while paused, the test
  // ends early and no time is added.
  if (!IsPlaying || SpriteFrames.empty() || (mDelta += Time().delta) <= 1 / FPS) return;
  mDelta = 0;
  const int next = mCurFrame + (Foward ? 1 : -1);
  if (!Loop && (next < 0 || next >= FrameCount())) return Pause();
  // Adding the count keeps a backward step from going negative: with 4 frames, -1 becomes 3.
  SetSprite(mCurFrame = (next + FrameCount()) % FrameCount());
}

COMPONENTS(AntiLoadingAnimation)

}  // namespace compliance
