#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "src/tasks/Task.h"

namespace {

struct DeferredCase {
  const char* name;
  float delay;
  bool realTime;
  bool fixedTime;
  float timeScale;
  float frameTime;
  int runsInFrame;  // the Step (counted from 1 after the call) during which the action runs
};

void PrintTo(const DeferredCase& c, std::ostream* out) { *out << c.name; }

class DeferredCallTest : public ::testing::TestWithParam<DeferredCase> {
 protected:
  engine::World world;
};

TEST_P(DeferredCallTest, RunsOnceInTheExpectedFrame) {
  const DeferredCase& c = GetParam();
  world.clock.timeScale = c.timeScale;
  world.clock.fixedDeltaTime = 0.02f;
  int calls = 0;
  std::uint64_t ranIn = 0;
  const std::uint64_t start = world.clock.frameCount;
  Task::DeferredCall(c.delay, c.realTime, c.fixedTime, [&] {
    ++calls;
    ranIn = world.clock.frameCount - start;
  });
  EXPECT_EQ(calls, 0);  // never in the frame of the call
  for (int i = 0; i < c.runsInFrame + 5; ++i) world.Step(c.frameTime);
  EXPECT_EQ(calls, c.runsInFrame > 0 ? 1 : 0);
  EXPECT_EQ(ranIn, static_cast<std::uint64_t>(c.runsInFrame));
}

// Scaled frame times are summed from the first frame after the call; the action runs on the frame
// after the sum reaches the delay.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeferredCallTest,
    ::testing::Values(DeferredCase{"ZeroDelayRunsNextFrame", 0, false, false, 1, 0.25f, 1},
                      DeferredCase{"NegativeDelayRunsNextFrame", -1, false, false, 1, 0.25f, 1},
                      DeferredCase{"HalfSecond", 0.5f, false, false, 1, 0.25f, 3},
                      DeferredCase{"BetweenFrames", 0.3f, false, false, 1, 0.25f, 3},
                      DeferredCase{"HalfTimeScale", 0.5f, false, false, 0.5f, 0.25f, 5},
                      DeferredCase{"PausedNeverRuns", 0.5f, false, false, 0, 0.25f, 0},
                      DeferredCase{"RealTimeRunsWhilePaused", 0.5f, true, false, 0, 0.25f, 3},
                      DeferredCase{"RealTimeIgnoresTimeScale", 0.5f, true, false, 4, 0.25f, 3},
                      DeferredCase{"FixedSteps", 0.05f, false, true, 1, 0.02f, 4},
                      DeferredCase{"FixedPausedNeverRuns", 0.05f, false, true, 0, 0.02f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeferredCallPauseTest, WaitsForGameTimeOncePlayResumes) {
  engine::World world;
  world.clock.timeScale = 0;
  bool ran = false;
  Task::DeferredCall(0.5f, [&] { ran = true; });
  for (int i = 0; i < 20; ++i) world.Step(0.25f);
  EXPECT_FALSE(ran);
  world.clock.timeScale = 1;
  world.Step(0.25f);
  world.Step(0.25f);  // 0.5 s of game time summed
  EXPECT_FALSE(ran);
  world.Step(0.25f);
  EXPECT_TRUE(ran);
}

}  // namespace
