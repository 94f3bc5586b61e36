#include "src/autoplay/TapBot.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace autoplay {

TapBot::TapBot(OrderedTapsMinigame& minigame, engine::RandomGenerator& random, Finger& finger, float skill)
    : MinigameBot(random, finger, skill), minigame_(minigame) {}

engine::GameObject* TapBot::FindEndButton() const {
  for (engine::Button* b : minigame_.gameObject().GetComponentsInChildren<engine::Button>(true))
    for (const auto& call : b->onClick.calls)
      if (call.method == "EndButton_OnTap") return &b->gameObject();
  return nullptr;
}

std::size_t TapBot::SomeButDrawn(std::size_t count) {
  return count == 0 ? 0 : static_cast<std::size_t>(random_.Range(0, static_cast<int>(count)));
}

void TapBot::Prepare(bool meanToWin) {
  const OrderedTapsMinigame& m = minigame_;
  std::vector<engine::GameObject*> required, traps, leaveAlone;
  for (const auto& ref : m.buttons) {
    OrderedButtonBase* b = ref.Get();
    if (!b || b->hit) continue;  // counted from the start: nothing to tap
    if (b->failOnPress) traps.push_back(&b->gameObject());
    else if (b->failOnSubmit) leaveAlone.push_back(&b->gameObject());
    else required.push_back(&b->gameObject());
  }
  if (m.orderType == ButtonOrderType::AllAvialable_NoOrder)
    for (std::size_t i = required.size(); i > 1; --i)
      std::swap(required[i - 1], required[static_cast<std::size_t>(random_.Range(0, static_cast<int>(i)))]);
  // With an end button only the buttons on screen count: a switched-off one is not required.
  if (m.endsWithButton) std::erase_if(required, [](const engine::GameObject* g) { return !g->ActiveInHierarchy(); });
  engine::GameObject* end = m.endsWithButton ? FindEndButton() : nullptr;
  const bool outOfOrder = m.orderType == ButtonOrderType::AllAvailable_Order && required.size() >= 2;
  // Stopping part-way fails a game that wants the next tap soon.
  const bool slowFails = m.failsWhenSlow() && required.size() >= 2;
  const bool wrongButton =
      !traps.empty() || outOfOrder || (end && (!leaveAlone.empty() || !required.empty())) || slowFails;
  plan_ = meanToWin ? Plan::Win : PickFailure(false, false, wrongButton);

  std::vector<engine::GameObject*> taps;
  switch (plan_) {
    case Plan::Win:
      taps = required;
      if (end) taps.push_back(end);
      break;
    case Plan::WrongButton: {
      const std::size_t before = SomeButDrawn(required.size());
      taps.assign(required.begin(), required.begin() + static_cast<std::ptrdiff_t>(before));
      if (!traps.empty()) {
        taps.push_back(traps[static_cast<std::size_t>(random_.Range(0, static_cast<int>(traps.size())))]);
      } else if (outOfOrder) {
        taps.assign(required.begin(), required.end());
        const std::size_t k = std::min(before, required.size() - 2);
        taps.erase(taps.begin() + static_cast<std::ptrdiff_t>(k));  // skips one: the next tap comes too soon
      } else if (slowFails) {
        taps.assign(required.begin(), required.begin() + 1 + static_cast<std::ptrdiff_t>(SomeButDrawn(required.size() - 1)));
      } else if (!leaveAlone.empty()) {
        taps = leaveAlone;
        taps.insert(taps.end(), required.begin(), required.end());
        taps.push_back(end);
      } else {
        taps.push_back(end);  // the end button before the work is done
      }
      break;
    }
    default:
      // A slow game fails on its own after any tap, so the time runs out only untouched.
      if (!m.failsWhenSlow())
        taps.assign(required.begin(), required.begin() + static_cast<std::ptrdiff_t>(SomeButDrawn(required.size())));
  }
  for (auto* t : taps) taps_.emplace_back(t);
  wait_ = random_.Range(0.15f, 0.35f);
}

void TapBot::Play(float deltaTime) {
  wait_ -= deltaTime;
  // A tap while a stage of the work plays would be lost.
  if (wait_ > 0 || next_ >= taps_.size() || minigame_.inStage()) return;
  engine::GameObject* target = taps_[next_].Get();
  if (!target) {
    ++next_;
    return;
  }
  if (!target->ActiveInHierarchy() || !Finger::Reaches(*target)) return;  // not shown yet, or covered
  if (finger_.Tap(*target)) ++next_;
  wait_ = random_.Range(0.2f, 0.45f);
}

}  // namespace autoplay
