// The difficulty level: one step shrinks it by a fraction of itself down to a floor, and a run
// takes that step after every gamesPerSpeedUp results, time and again.
#include <string>
#include <vector>

#include "src/game/GamePanel.h"
#include "tests/game/GameFixture.h"

namespace {

/// One step from `level` with step value `step` and floor `floor`.
struct StepCase {
  const char* name;
  float level;
  float step;
  float floor;
  float expected;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class DifficultySteps : public GameFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(DifficultySteps, ShrinkByAFractionOfTheLevelDownToTheFloor) {
  const StepCase& c = GetParam();
  manager().currentDifficultyLevel = c.level;
  manager().difficultyIncreaseStepValue = c.step;
  manager().minimumDifficultyLevel = c.floor;
  manager().IncreaseDifficulty();
  EXPECT_FLOAT_EQ(manager().currentDifficultyLevel, c.expected);
}

// The levels below 1 are where a step of the level minus the step value differs.
INSTANTIATE_TEST_SUITE_P(Game, DifficultySteps,
                         ::testing::Values(StepCase{"FromOne", 1, 0.1f, 0.5f, 0.9f},
                                           StepCase{"FromPointNine", 0.9f, 0.1f, 0.5f, 0.81f},
                                           StepCase{"FromPointEight", 0.8f, 0.25f, 0.5f, 0.6f},
                                           StepCase{"FromTwo", 2, 0.5f, 0.1f, 1},
                                           StepCase{"JustAboveTheFloor", 0.55f, 0.2f, 0.3f, 0.44f},
                                           StepCase{"BelowTheFloorStopsAtIt", 0.6f, 0.25f, 0.5f, 0.5f},
                                           StepCase{"AtTheFloorStaysThere", 0.5f, 0.1f, 0.5f, 0.5f},
                                           StepCase{"ZeroStepKeepsTheLevel", 0.7f, 0, 0.5f, 0.7f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, EverySpeedUpOfARunTakesOneStepUntilTheFloor) {
  manager().difficultyIncreaseStepValue = 0.2f;
  manager().minimumDifficultyLevel = 0.5f;
  manager().gamesPerSpeedUp = 2;
  StartRun();
  // The level after each finished minigame: a step after every second one, then the floor.
  const std::vector<float> levels = {1, 0.8f, 0.8f, 0.64f, 0.64f, 0.512f, 0.512f, 0.5f, 0.5f, 0.5f};
  for (std::size_t played = 1; played <= levels.size(); ++played) {
    MiniGameBase* current = minigame();
    if (played == 2 || played == 5) Fail();  // failures count as well
    else Win();
    ASSERT_TRUE(WaitForNextMinigame(current)) << played;
    EXPECT_FLOAT_EQ(manager().currentDifficultyLevel, levels[played - 1]) << "after " << played << " minigames";
    EXPECT_EQ(manager().gamesPlayedSinceLastSpeedUp(), static_cast<int>(played % 2)) << played;
    MiniGameBase& m = *minigame();
    EXPECT_FLOAT_EQ(manager().currentGameTimeLimit(), std::max(m.minTimeLimit, levels[played - 1] * m.baseTimeLimit))
        << played;
  }
}
