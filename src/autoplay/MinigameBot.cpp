/*
 * Picks a bot by the minigame's runtime type and runs the part all bots share. Act waits until the
 * minigame takes input, calls Prepare once with the drawn intention, then Play on that same frame
 * and on later ones that still take input.
 */
#include "src/autoplay/MinigameBot.h"

#include <vector>

#include "src/autoplay/MeterBot.h"
#include "src/autoplay/StepBot.h"
#include "src/autoplay/TapBot.h"
#include "src/autoplay/QuizBot.h"
#include "src/autoplay/SweepBot.h"
#include "src/minigames/EraseMiniGame.h"
#include "src/minigames/SmoothingTile.h"
#include "src/minigames/WipingMiniGame.h"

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
  // Must come before the MeterBasedMinigame test: a SteppingMeterGame is one of those too and
  // would get a MeterBot.
  if (auto* stepping = dynamic_cast<SteppingMeterGame*>(&minigame))
    return std::make_unique<StepBot>(*stepping, random, finger, skill);
  if (auto* meter = dynamic_cast<MeterBasedMinigame*>(&minigame))
    return std::make_unique<MeterBot>(*meter, random, finger, skill);
  if (auto* erase = dynamic_cast<EraseMiniGame*>(&minigame)) {
    // Builds the list anew at each call, so tiles whose reference has gone null drop out as the
    // sweep goes on.
    const auto tiles = [erase] {
      std::vector<engine::GameObject*> left;
      for (const auto& r : erase->spriteRenderers)
        if (r) left.push_back(&r->gameObject());
      return left;
    };
    return std::make_unique<SweepBot>(minigame, tiles, random, finger, skill);
  }
  if (dynamic_cast<WipingMiniGame*>(&minigame)) {
    const auto patches = [&minigame] {
      std::vector<engine::GameObject*> left;
      for (SmoothingTile* t : minigame.gameObject().GetComponentsInChildren<SmoothingTile>(false))
        if (!t->gameObject().IsBeingDestroyed()) left.push_back(&t->gameObject());
      return left;
    };
    return std::make_unique<SweepBot>(minigame, patches, random, finger, skill);
  }
  if (auto* quiz = dynamic_cast<MathsMinigame*>(&minigame)) return std::make_unique<QuizBot>(*quiz, random, finger, skill);
  if (auto* taps = dynamic_cast<OrderedTapsMinigame*>(&minigame))
    return std::make_unique<TapBot>(*taps, random, finger, skill);
  return nullptr;
}

void MinigameBot::Act(float deltaTime) {
  const MiniGameBase& m = minigame();
  // Returning before prepared_ is set lets Prepare read the minigame as it stands once input is
  // allowed.
  if (m.dontAllowInteraction || m.gameOver || m.resultReported()) return;
  if (!prepared_) {
    prepared_ = true;
    // With skill 0.9 a draw of 0.35 means to win and one of 0.95 means to fail.
    Prepare(random_.Value() < skill_);
  }
  Play(deltaTime);
}

Plan MinigameBot::PickFailure(bool early, bool late, bool wrongButton) {
  // Timeout needs nothing from the minigame, so the list is never empty and the draw has a valid
  // range. With early and late also possible it holds three plans, indexes 0 to 2.
  std::vector<Plan> ways{Plan::Timeout};
  if (early) ways.push_back(Plan::Early);
  if (late) ways.push_back(Plan::Late);
  if (wrongButton) ways.push_back(Plan::WrongButton);
  return ways[static_cast<std::size_t>(random_.Range(0, static_cast<int>(ways.size())))];
}

}  // namespace autoplay
