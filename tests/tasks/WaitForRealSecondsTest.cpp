/*
 * Runs a coroutine that waits on RoutineUtilities::WaitForRealSeconds and checks in which frame it
 * resumes. Each case repeats in a fresh world at time scale 1 and at 0, and both must give the
 * same frame count, so the wait has to use unscaled frame time. The world steps once before the
 * routine starts, because the wait counts the frame it starts in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "src/tasks/RoutineUtilities.h"

namespace {

struct Waiter : engine::Component {
  bool done = false;
  engine::Routine Run(float time) {
    co_await RoutineUtilities::WaitForRealSeconds(time);
    done = true;
  }
};

struct RealWaitCase {
  float time;
  float frameTime;
  // The wait divided by the frame time, rounded up: 0.5 / 0.2 = 2.5 gives 3. A zero or negative
  // wait gives 0, so the routine must finish inside StartRoutine.
  int framesUntilDone;  // frames after the one it started in
};

void PrintTo(const RealWaitCase& c, std::ostream* out) { *out << c.time << " s in frames of " << c.frameTime; }

class WaitForRealSecondsTest : public ::testing::TestWithParam<RealWaitCase> {};

TEST_P(WaitForRealSecondsTest, SumsRealFrameTimesEvenWhilePaused) {
  const auto [time, frameTime, framesUntilDone] = GetParam();
  for (float timeScale : {1.0f, 0.0f}) {
    engine::World world;
    world.clock.timeScale = timeScale;
    auto& waiter = world.CreateObject("Waiter").AddComponent<Waiter>();
    world.Step(frameTime);  // the start frame: its own frame time counts
    waiter.StartRoutine(waiter.Run(time));
    for (int i = 0; i < framesUntilDone; ++i) {
      // Checked before each step, so a wait that ends a frame early fails here.
      EXPECT_FALSE(waiter.done) << "time scale " << timeScale << ", frame " << i;
      world.Step(frameTime);
    }
    EXPECT_TRUE(waiter.done) << "time scale " << timeScale;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitForRealSecondsTest,
                         ::testing::Values(RealWaitCase{0.5f, 0.25f, 2}, RealWaitCase{0.5f, 0.125f, 4},
                                           RealWaitCase{0.5f, 0.2f, 3}, RealWaitCase{1.0f, 0.5f, 2},
                                           RealWaitCase{0, 0.25f, 0}, RealWaitCase{-1, 0.25f, 0}),
                         [](const auto& info) {
                           auto ms = [](float s) {
                             const long n = std::lround(s * 1000);
                             // Test names may not hold a minus sign, so -1 s becomes Minus1000ms.
                             return (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n)) + "ms";
                           };
                           return "Wait" + ms(info.param.time) + "InFramesOf" + ms(info.param.frameTime);
                         });

}  // namespace
