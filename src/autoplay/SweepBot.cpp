#include "src/autoplay/SweepBot.h"

#include "engine/render/Camera.h"

namespace autoplay {

SweepBot::SweepBot(MiniGameBase& minigame, std::function<std::vector<engine::GameObject*>()> patches,
                   engine::RandomGenerator& random, Finger& finger, float skill)
    : MinigameBot(random, finger, skill), minigame_(minigame), patches_(std::move(patches)) {}

void SweepBot::Prepare(bool meanToWin) {
  // Rubbing away too little is the only way to lose these games.
  plan_ = meanToWin ? Plan::Win : Plan::Timeout;
  const int count = static_cast<int>(patches_().size());
  // A few frames of rubbing at most: far too little to clear the picture.
  visitsLeft_ = meanToWin ? -1 : random_.Range(0, std::max(1, count / 10));
  wait_ = random_.Range(0.15f, 0.35f);
}

void SweepBot::Play(float deltaTime) {
  wait_ -= deltaTime;
  if (wait_ > 0) return;
  const std::vector<engine::GameObject*> left = patches_();
  engine::Camera* camera = minigame_.gameCamera.Get();
  if (left.empty() || !camera || visitsLeft_ == 0) {
    finger_.Up();
    return;
  }
  const engine::Vector3 at = camera->WorldToScreenPoint(left.front()->transform.position());
  finger_.DownAt({at.x, at.y});
  if (visitsLeft_ > 0) --visitsLeft_;
}

}  // namespace autoplay
