#include "src/autoplay/MinigameBot.h"

#include <vector>

#include "src/autoplay/MeterBot.h"
#include "src/autoplay/StepBot.h"
#include "src/autoplay/TapBot.h"

namespace autoplay {

std::string PlanName(Plan plan) {
  switch (plan) {
    case Plan::Win: return "win";
    case Plan::Early: return "early";
    case Plan::Late: return "late";
    case Plan::WrongButton: return "wrong button";
    case Plan::Timeout: break;
  }
  return "timeout";
}

std::unique_ptr<MinigameBot> MinigameBot::For(MiniGameBase& minigame, engine::RandomGenerator& random, float skill,
                                              Finger& finger) {
  if (auto* stepping = dynamic_cast<SteppingMeterGame*>(&minigame))
    return std::make_unique<StepBot>(*stepping, random, finger, skill);
  if (auto* meter = dynamic_cast<MeterBasedMinigame*>(&minigame))
    return std::make_unique<MeterBot>(*meter, random, finger, skill);
  if (auto* taps = dynamic_cast<OrderedTapsMinigame*>(&minigame))
    return std::make_unique<TapBot>(*taps, random, finger, skill);
  return nullptr;
}

void MinigameBot::Act(float deltaTime) {
  const MiniGameBase& m = minigame();
  if (m.dontAllowInteraction || m.gameOver || m.resultReported()) return;
  if (!prepared_) {
    prepared_ = true;
    Prepare(random_.Value() < skill_);
  }
  Play(deltaTime);
}

Plan MinigameBot::PickFailure(bool early, bool late, bool wrongButton) {
  std::vector<Plan> ways{Plan::Timeout};
  if (early) ways.push_back(Plan::Early);
  if (late) ways.push_back(Plan::Late);
  if (wrongButton) ways.push_back(Plan::WrongButton);
  return ways[static_cast<std::size_t>(random_.Range(0, static_cast<int>(ways.size())))];
}

}  // namespace autoplay
