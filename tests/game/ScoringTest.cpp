// The score panel's rules on a bare panel (no bars or marks), run through its real routine.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/ui/Text.h"
#include "src/game/JobRandomizer.h"
#include "src/scoring/ScorePanelController.h"

namespace {

// Gives each test a score panel with just the badge parts wired up, in a world of its own. Results
// are credited through the panel's real routine.
class ScoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& panelObject = world.CreateObject("ScorePanel");
    panel = &panelObject.AddComponent<ScorePanelController>();
    auto& badge = world.CreateObject("Badge", &panelObject.transform);
    panel->extraBridgesText = &badge.AddComponent<engine::Text>();
    panel->extraBridgesTween = &badge.AddComponent<engine::TweenAlpha>();
    world.Step(0.02f);
  }
  /// Credits one result and runs the routine to its end.
  void Credit(bool success, Jobs job) {
    // Steps the world until the routine has ended. The cap of 600 frames, 10 s at 1/60 s each,
    // turns a routine that never ends into a failed assertion instead of a hang.
    const engine::RoutineHandle handle = panel->StartRoutine(panel->ScoreUpdateRoutine(success, Trade::General, job));
    for (int frames = 0; world.IsRoutineRunning(handle) && frames < 600; ++frames) world.Step(1.0f / 60);
    ASSERT_FALSE(world.IsRoutineRunning(handle));
  }

  // Members are destroyed in reverse order, so the world goes first, while the services and the
  // log capture it may still use are alive.
  engine::ScopedTestServices services{3};
  engine::LogCapture log;
  engine::World world;
  ScorePanelController* panel = nullptr;
};

}  // namespace

TEST_F(ScoringTest, StarsKeepTheHighestLevelReachedWhileTheTotalFollowsEveryResult) {
  Credit(true, Jobs::Pipe);
  Credit(true, Jobs::Pipe);
  Credit(false, Jobs::Pipe);
  // A win adds 10 and a failure takes 5: 10, 20, then 15. The level 2 earned at 20 stays although
  // the score has dropped.
  EXPECT_EQ(panel->pipeScore.rawScore, 15);
  EXPECT_EQ(panel->pipeScore.currentStarLevel, 2);
  EXPECT_EQ(panel->totalScore, 15);
  EXPECT_EQ(panel->currentStrike, 1);
  EXPECT_FALSE(panel->gameIsOver);
}

TEST_F(ScoringTest, ScoresNeverDropBelowZeroButAFailureStillCostsAStrike) {
  Credit(true, Jobs::Road);
  Credit(false, Jobs::Truss);  // the truss stays at 0, the total drops
  EXPECT_EQ(panel->trussScore.rawScore, 0);
  EXPECT_EQ(panel->totalScore, 5);
  Credit(false, Jobs::Truss);
  // The total goes 10, 5, 0, while the truss score has been held at 0 since the first failure.
  // Each failure costs its strike whether or not there are points left to take.
  EXPECT_EQ(panel->totalScore, 0);
  EXPECT_EQ(panel->currentStrike, 2);
}

TEST_F(ScoringTest, TheThirdStrikeEndsTheRun) {
  for (int i = 0; i < 2; ++i) Credit(false, Jobs::BridgeRoad);
  EXPECT_FALSE(panel->gameIsOver);
  Credit(false, Jobs::BridgeRoad);
  EXPECT_TRUE(panel->gameIsOver);
}

TEST_F(ScoringTest, FourJobsWithoutTheRoadBuildABridgeAndTheSecondShowsTheBadge) {
  for (Jobs job : {Jobs::Road}) panel->ScoreOf(job).currentStarLevel = 3;
  Credit(true, Jobs::Road);
  EXPECT_FALSE(panel->fullBridgeCreated);  // road alone builds nothing

  for (Jobs job : {Jobs::BridgeRoad, Jobs::Foundation, Jobs::Pipe}) panel->ScoreOf(job).currentStarLevel = 3;
  // The win adds 10 to this 20, so the truss earns its third star within the crediting itself. The
  // road is put back to 0 below to show that the bridge does not need it.
  panel->trussScore.rawScore = 20;
  panel->roadScore.currentStarLevel = 0;
  Credit(true, Jobs::Truss);
  EXPECT_TRUE(panel->fullBridgeCreated);
  EXPECT_EQ(panel->fullBridgeCount, 1);
  EXPECT_EQ(panel->extraBridgesText->text, "");  // the first bridge shows no badge

  // ResetForNewBridge clears the stars but keeps the count of bridges, so the next full bridge is
  // the second and shows "x2". ResetScores at the end clears the count and the badge as well.
  panel->ResetForNewBridge();
  EXPECT_FALSE(panel->fullBridgeCreated);
  EXPECT_EQ(panel->trussScore.currentStarLevel, 0);
  for (Jobs job : {Jobs::BridgeRoad, Jobs::Foundation, Jobs::Pipe, Jobs::Truss}) panel->ScoreOf(job).currentStarLevel = 3;
  Credit(true, Jobs::Pipe);
  EXPECT_EQ(panel->fullBridgeCount, 2);
  EXPECT_EQ(panel->extraBridgesText->text, "x2");

  panel->ResetScores();
  EXPECT_EQ(panel->fullBridgeCount, 0);
  EXPECT_EQ(panel->totalScore, 0);
  EXPECT_EQ(panel->extraBridgesText->text, "");
}

TEST_F(ScoringTest, AGainPastTwoThresholdsGoesStraightToTheHigherLevel) {
  // A single win now goes from 0 to 25, past the thresholds of the first and the second star, so
  // the level must not stop at 1.
  panel->scoreStepValue = 25;
  Credit(true, Jobs::Foundation);
  EXPECT_EQ(panel->foundationScore.currentStarLevel, 2);
}

TEST(JobRandomizerTest, NeverDrawsAnIgnoredJob) {
  engine::ScopedTestServices services(11);
  // With all jobs ignored there is nothing to draw from, and BridgeRoad is the answer.
  EXPECT_EQ(JobRandomizer::GetRandomJob(true, true, true, true, true), Jobs::BridgeRoad);
  EXPECT_EQ(JobRandomizer::GetRandomJob(true, true, false, true, true), Jobs::Pipe);
  int drawn[5] = {};
  // Counts the draws by enum value. The second and fourth arguments are set, so the jobs with
  // values 1 and 3 must not turn up in any of the 400 draws, while the other three must.
  for (int i = 0; i < 400; ++i) ++drawn[static_cast<int>(JobRandomizer::GetRandomJob(false, true, false, true, false))];
  EXPECT_EQ(drawn[1] + drawn[3], 0);
  EXPECT_GT(drawn[0], 0);
  EXPECT_GT(drawn[2], 0);
  EXPECT_GT(drawn[4], 0);
}
