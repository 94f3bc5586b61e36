// A job's bar on the score panel across the flows that leave a run: the next run starts with an
// empty bar and no stars, and earning the first star again lights it again.
#include <string>

#include "engine/toolkit/TweenScale.h"
#include "engine/ui/Slider.h"
#include "src/scoring/ScoreDisplayElement.h"
#include "tests/game/GameFixture.h"

namespace {

struct LeaveCase {
  const char* name;
  const char* button;  // on the pause menu
  bool backToTheMenu;
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

class ScoreBarAfterLeaving : public GameFixture, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  ScoreDisplayElement& pipeBar() { return *score().pipeElementController; }
  /// The first star's scale, as a share of its shown size.
  float FirstStar() {
    const engine::TweenScale& star = *pipeBar().starTweens.at(0);
    return star.transform().localScale.x / star.to.x;
  }
  /// Wins the current minigame for the pipe, which earns its first star.
  void WinOneStarForThePipe() {
    MiniGameBase* current = minigame();
    current->job = Jobs::Pipe;
    current->job2 = Jobs::None;
    current->appliesToRandomJob = false;
    Win();
    ASSERT_TRUE(WaitForNextMinigame(current));
    ASSERT_EQ(score().pipeScore.currentStarLevel, 1);
  }
};

TEST_P(ScoreBarAfterLeaving, StartsEmptyAndLightsItsStarsAgain) {
  const LeaveCase& c = GetParam();
  StartRun();
  WinOneStarForThePipe();
  EXPECT_NEAR(FirstStar(), 1, 0.01f);
  EXPECT_GT(pipeBar().mainSlider->value, 0.1f);

  MiniGameBase* left = minigame();
  Send("/Game", "PauseButton_OnTap");
  Run(0.6f);
  Send("/Game", c.button);
  if (c.backToTheMenu) {
    Run(4);
    StartRun();
  } else {
    ASSERT_TRUE(WaitForNextMinigame(left));
  }
  EXPECT_NEAR(FirstStar(), 0, 0.01f) << "the star of the run left behind";
  EXPECT_FLOAT_EQ(pipeBar().mainSlider->value, 0);

  WinOneStarForThePipe();
  EXPECT_NEAR(FirstStar(), 1, 0.01f) << "the first star of the new run";
}

INSTANTIATE_TEST_SUITE_P(Game, ScoreBarAfterLeaving,
                         ::testing::Values(LeaveCase{"Restart", "RestartButton_PauseMenu_OnTap", false},
                                           LeaveCase{"BackToTheMenu", "ResetButton_PauseMenu_OnTap", true}),
                         [](const auto& info) { return std::string(info.param.name); });
