// The autoplay bot: it wins each minigame when it means to and fails the way it planned otherwise,
// acting only through injected touches and keys; whole runs repeat exactly for a seed.
#include <sstream>

#include "src/autoplay/Autoplay.h"
#include "src/autoplay/MinigameBot.h"
#include "src/minigames/MeterBasedMinigame.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

const char* const kMinigames[] = {"ConcretePour", "CraneLift", "FlangeBolts", "RivetRow", "SurveyStakes", "DeckInspection"};

class BotPlays : public MinigameFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string Dump() {
    std::string all;
    for (const auto& line : log.Lines()) all += line.text + "\n";
    return all;
  }
  /// Plays the minigame with a bot of `skill` until a result; returns the bot's plan.
  autoplay::Plan PlayWithBot(MiniGameBase& m, float skill, std::uint64_t seed) {
    engine::RandomGenerator random(seed);
    autoplay::Finger finger(input());
    auto bot = autoplay::MinigameBot::For(m, random, skill, finger);
    EXPECT_NE(bot, nullptr);
    Step(2 * kFrame);
    m.ActivateGame();
    m.StartMinigame();
    for (float t = 0; t < 20 && !m.resultReported(); t += kFrame) {
      bot->Act(kFrame);
      world.Step(kFrame);
      if (getenv("BOT_TRACE")) if (auto* mm = dynamic_cast<MeterBasedMinigame*>(&m)) printf("t=%.2f v=%.3f done=%d run=%d en=%d\n", t, mm->meter->value, mm->metersCompleted(), mm->holdingButtonAction(), mm->meterTween->enabled());
      // The manager's countdown, here a plain limit.
      if (t > m.delayToStartTimer + m.baseTimeLimit && !m.resultReported()) m.TellMeTimeIsUp();
    }
    EXPECT_TRUE(m.resultReported());
    return bot->plan();
  }
};

TEST_P(BotPlays, WinsWhenItMeansTo) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    auto& m = Load<MiniGameBase>(GetParam());
    EXPECT_EQ(PlayWithBot(m, 1, seed), autoplay::Plan::Win);
    EXPECT_TRUE(m.success) << GetParam() << " seed " << seed;
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_P(BotPlays, FailsTheWayItPlanned) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    log.Clear();
    auto& m = Load<MiniGameBase>(GetParam());
    const autoplay::Plan plan = PlayWithBot(m, 0, seed);
    EXPECT_FALSE(m.success) << GetParam() << " seed " << seed;
    const char* expected = plan == autoplay::Plan::Early         ? "WRONG_TIME_EARLY"
                           : plan == autoplay::Plan::Late        ? "WRONG_TIME_LATE"
                           : plan == autoplay::Plan::WrongButton ? "WRONG_BUTTON"
                                                                 : "TIMEOUT";
    EXPECT_TRUE(log.Contains(std::string("Failed game with: ") + expected))
        << GetParam() << " seed " << seed << " plan " << autoplay::PlanName(plan) << "\n" << Dump();
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

INSTANTIATE_TEST_SUITE_P(Minigames, BotPlays, ::testing::ValuesIn(kMinigames),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
