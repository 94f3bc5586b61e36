/*
 * Sorts the buttons by their isCorrect flag when play begins, picks one from the pool that suits
 * the plan, and taps it once after a short random wait.
 */
#include "src/autoplay/QuizBot.h"

#include <vector>

namespace autoplay {

QuizBot::QuizBot(MathsMinigame& minigame, engine::RandomGenerator& random, Finger& finger, float skill)
    : MinigameBot(random, finger, skill), minigame_(minigame) {}

void QuizBot::Prepare(bool meanToWin) {
  std::vector<MathButton*> right, wrong;
  for (const auto& ref : minigame_.mathButtons)
    if (MathButton* b = ref.Get()) (b->isCorrect ? right : wrong).push_back(b);
  // WrongButton is offered only when a wrong button exists, so the pool drawn from below is never
  // empty. A Timeout plan leaves choice_ null, which keeps Play idle.
  plan_ = meanToWin && !right.empty() ? Plan::Win : PickFailure(false, false, !wrong.empty());
  const auto& pool = plan_ == Plan::Win ? right : wrong;
  if (plan_ != Plan::Timeout) choice_ = pool[static_cast<std::size_t>(random_.Range(0, static_cast<int>(pool.size())))];
  wait_ = random_.Range(0.4f, 0.9f);
}

void QuizBot::Play(float deltaTime) {
  wait_ -= deltaTime;
  MathButton* target = choice_.Get();
  if (wait_ > 0 || !target) return;
  if (!target->gameObject().ActiveInHierarchy() || !Finger::Reaches(target->gameObject())) return;
  if (finger_.Tap(target->gameObject())) choice_ = nullptr;
}

}  // namespace autoplay
