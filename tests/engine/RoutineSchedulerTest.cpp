// The routine scheduler on its own, driven by hand with the world's clock (the waits read it).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace {

struct Owner : engine::Component {};

// The label is taken by value so that it lives in the coroutine's own frame after the caller's
// temporary is gone. The trace is a reference and must outlive the routine. The wait is passed as
// a function and called only when the body reaches it, so the request is made at that moment.
engine::Routine Note(std::vector<std::string>& trace, std::string label, engine::WaitRequest (*wait)()) {
  trace.push_back(label + " began");
  co_await wait();
  trace.push_back(label + " resumed");
}

engine::WaitRequest HalfSecond() { return engine::WaitForSeconds(0.5f); }
engine::WaitRequest HalfRealSecond() { return engine::WaitForRealSeconds(0.5f); }

class RoutineSchedulerTest : public testing::Test {
 protected:
  /// Advances the clock by one frame of `seconds`, then resumes what is due.
  void Frame(double seconds) {
    ++world.clock.frameCount;
    world.clock.time += seconds;
    world.clock.unscaledTime += seconds;
    // The clock moves before the resume, so waits are checked against the new frame. The flag
    // picks the pass: false for frames, true for physics steps.
    scheduler.Resume(world.clock, false);
  }
  void PhysicsStep() {
    ++world.clock.physicsStepCount;
    scheduler.Resume(world.clock, true);
  }
  engine::World world;
  Owner& owner = world.CreateObject("Owner").AddComponent<Owner>();
  Owner& other = world.CreateObject("Other").AddComponent<Owner>();
  std::vector<std::string> trace;
  engine::RoutineScheduler scheduler;  // last: it goes before the owners
};

TEST_F(RoutineSchedulerTest, RoutinesDueInOneFrameResumeInTheOrderTheyStarted) {
  scheduler.Start(owner, "", Note(trace, "real", HalfRealSecond));
  scheduler.Start(owner, "", Note(trace, "frame", engine::NextFrame));
  scheduler.Start(owner, "", Note(trace, "timed", HalfSecond));
  // Start has already run each body up to its first wait, so this drops the "began" lines and
  // leaves only resumptions to compare.
  trace.clear();
  Frame(0.25);
  EXPECT_EQ(trace, (std::vector<std::string>{"frame resumed"}));
  trace.clear();
  // Two frames of 0.25 add up to exactly 0.5 in binary, so both half-second waits fall due here,
  // and the real-time one comes first because it was started first.
  Frame(0.25);
  EXPECT_EQ(trace, (std::vector<std::string>{"real resumed", "timed resumed"}));
  EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(RoutineSchedulerTest, APhysicsStepResumesOnlyRoutinesWaitingForOne) {
  scheduler.Start(owner, "", Note(trace, "frame", engine::NextFrame));
  scheduler.Start(owner, "", Note(trace, "physics", engine::NextPhysicsStep));
  trace.clear();
  // Only the physics step count moves here, not the frame count or the time, so the routine
  // waiting for a frame stays suspended.
  PhysicsStep();
  EXPECT_EQ(trace, (std::vector<std::string>{"physics resumed"}));
  Frame(0.02);
  EXPECT_EQ(trace, (std::vector<std::string>{"physics resumed", "frame resumed"}));
}

TEST_F(RoutineSchedulerTest, AWaitBegunThisFrameIsNotDueUntilALaterOne) {
  world.clock.time = 1;
  scheduler.Start(owner, "", Note(trace, "zero", [] { return engine::WaitForSeconds(0); }));
  // A wait of 0 seconds has already run out by time alone, so only the unchanged frame count can
  // hold the routine back. Frame(0) then raises that count without moving the time, and the
  // routine resumes.
  scheduler.Resume(world.clock, false);  // the same frame: its wait has not passed a frame yet
  EXPECT_EQ(trace, (std::vector<std::string>{"zero began"}));
  Frame(0);
  EXPECT_EQ(trace, (std::vector<std::string>{"zero began", "zero resumed"}));
}

TEST_F(RoutineSchedulerTest, StoppingByNameEndsOnlyThatOwnersRoutinesOfThatName) {
  const auto blink = scheduler.Start(owner, "Blink", Note(trace, "blink", engine::NextFrame));
  const auto otherBlink = scheduler.Start(other, "Blink", Note(trace, "other blink", engine::NextFrame));
  const auto fade = scheduler.Start(owner, "Fade", Note(trace, "fade", engine::NextFrame));
  // Two routines share the name and two share the owner, so a match on just one of these would end
  // too many.
  scheduler.StopOwned(owner, "Blink", false);
  EXPECT_FALSE(scheduler.IsRunning(blink));
  EXPECT_TRUE(scheduler.IsRunning(otherBlink));
  EXPECT_TRUE(scheduler.IsRunning(fade));
  EXPECT_EQ(scheduler.Count(), 2);
  trace.clear();
  Frame(0.02);
  EXPECT_EQ(trace, (std::vector<std::string>{"other blink resumed", "fade resumed"}));
}

TEST_F(RoutineSchedulerTest, AStoppedHandleStaysStoppedWhenItsSlotIsReused) {
  const auto first = scheduler.Start(owner, "", Note(trace, "first", engine::NextFrame));
  scheduler.Stop(first);
  const auto second = scheduler.Start(owner, "", Note(trace, "second", engine::NextFrame));
  // The equal index proves the slot was reused, so the checks below hold only if a handle is told
  // apart by more than its index. Stopping the old handle again must leave the newcomer running.
  EXPECT_EQ(second.index, first.index);
  EXPECT_FALSE(scheduler.IsRunning(first));
  EXPECT_TRUE(scheduler.IsRunning(second));
  scheduler.Stop(first);
  EXPECT_TRUE(scheduler.IsRunning(second));
  scheduler.EndAll();
  EXPECT_EQ(scheduler.Count(), 0);
}

}  // namespace
