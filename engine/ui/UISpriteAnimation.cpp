/*
 * Advances a frame index by elapsed time and writes that frame's path into the sprite component on
 * the same object. Start, Update and ResetToBeginning all end in ShowFrame, so the picture follows
 * the index even while paused.
 */
#include "engine/ui/UISpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISprite.h"

namespace engine {

void UISpriteAnimation::Start() {
  if (playOnStart) Play();
  ShowFrame();
}

void UISpriteAnimation::Play() { playing_ = !frames.empty(); }

void UISpriteAnimation::Pause() { playing_ = false; }

void UISpriteAnimation::ResetToBeginning() {
  index_ = 0;
  elapsed_ = 0;
  ShowFrame();
}

void UISpriteAnimation::Update() {
  if (!playing_ || frames.empty() || framesPerSecond <= 0) return;
  elapsed_ += world().clock.deltaTime;
  const float frameLength = 1.0f / framesPerSecond;
  // Catches up after a slow frame: at 10 frames per second, 0.25 s advances two frames and carries
  // 0.05 s over.
  while (elapsed_ >= frameLength && playing_) {
    elapsed_ -= frameLength;
    if (index_ + 1 < static_cast<int>(frames.size())) {
      ++index_;
    } else if (loop) {
      index_ = 0;
    } else {
      playing_ = false;  // stays on the last frame
    }
  }
  ShowFrame();
}

void UISpriteAnimation::ShowFrame() const {
  if (frames.empty()) return;
  // The modulo keeps the index valid if frames has been shortened since.
  const std::string& frame = frames[static_cast<std::size_t>(index_) % frames.size()];
  if (auto* sprite = gameObject().GetComponent<UISprite>()) sprite->sprite = frame;
  else if (auto* image = gameObject().GetComponent<Image>()) image->sprite = frame;
}

}  // namespace engine
