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
  Image& image = Self().Get<Image>();
  image.sprite = SpriteFrames.at(index);
  image.UseSpriteSize();
}

void AntiLoadingAnimation::OnFrame() {
  if (!IsPlaying || SpriteFrames.empty() || (mDelta += Time().delta) <= 1 / FPS) return;
  mDelta = 0;
  const int next = mCurFrame + (Foward ? 1 : -1);
  if (!Loop && (next < 0 || next >= FrameCount())) return Pause();
  SetSprite(mCurFrame = (next + FrameCount()) % FrameCount());
}

COMPONENTS(AntiLoadingAnimation)

}  // namespace compliance
