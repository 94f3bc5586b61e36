/*
 * Keeps animators in step with the difficulty D. A meter lasting length * D matches an animation
 * at speed 1/D: at D = 0.5 a 2 s clip takes 1 s at speed 2. D is a divisor, so it must not be 0.
 */
#include "src/minigames/TradeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/game/GameManager.h"

namespace TradeAnimation {

float Difficulty() { return GameManager::instance ? GameManager::instance->currentDifficultyLevel : 1.0f; }

float FirstClipLength(const engine::Ref<engine::Animator>& animator, const engine::Component& owner,
                      const std::string& field) {
  const float length = animator ? animator->GetFirstClipLength() : 0;
  // The error does not stop the caller, which still receives the length, 0 for a missing animator.
  if (length <= 0)
    engine::Log::Error(owner.gameObject().Path() + ": " + field +
                       (animator ? " has no clip with a length" : " is missing") + ", so its meter cannot be timed");
  return length;
}

void PlayAtDifficulty(const engine::Ref<engine::Animator>& animator, std::string_view state) {
  if (!animator) return;
  animator->speed = 1 / Difficulty();
  animator->Play(state, 0);
}

void SetSpeed(const engine::Ref<engine::Animator>& animator, float speed) {
  if (animator) animator->speed = speed;
}

void Rewind(const engine::Ref<engine::Animator>& animator) {
  if (!animator) return;
  // A frozen animator has speed 0, so the speed is restored before "Start" plays.
  animator->speed = 1;
  animator->PlayFromStart("Start", 0);
}

}  // namespace TradeAnimation
