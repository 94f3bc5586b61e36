/*
 * These tests drive coroutine routines through a world's frames and check when each one resumes,
 * stops or fails. Small coroutines append to a trace or set a flag after each wait, so the order
 * of the entries shows which frame a step ran in. A component starts them, World::Step advances
 * the clocks and resumes those that are due, and RoutineCount tells whether any are left. The
 * coroutines take traces and flags by reference, so these must outlive every step that may still
 * resume the routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/TestComponents.h"

namespace {

// The trace lives inside the component, so a test that destroys the host has to record somewhere
// else.
struct Host : engine::Component {
  std::vector<std::string> trace;
};

// The flag is held by reference across the wait, so the caller keeps it alive until the routine
// has ended. It turns true in the very frame the wait is over, which lets the caller count frames.
engine::Routine WaitScaled(float seconds, bool& done) {
  co_await engine::WaitForSeconds(seconds);
  done = true;
}

engine::Routine WaitReal(float seconds, bool& done) {
  co_await engine::WaitForRealSeconds(seconds);
  done = true;
}

struct TimingCase {
  const char* name;
  bool real;
  float seconds;
  float timeScale;
  float frameTime;
  int framesUntilDone;  // -1: not within 40 frames
};

void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

class RoutineTimingTest : public ::testing::TestWithParam<TimingCase> {
 protected:
  engine::World world;
};

// Steps until the routine sets the flag, with a cap of 40 frames so that a wait that never ends
// cannot hang the test. For "Scaled", four frames of 0.25 s reach the 1 s wait, and the result is
// 4.
TEST_P(RoutineTimingTest, ResumesInTheFrameTheClockReachesTheWait) {
  const TimingCase& c = GetParam();
  world.clock.timeScale = c.timeScale;
  Host& host = world.CreateObject("Host").AddComponent<Host>();
  bool done = false;
  host.StartRoutine(c.real ? WaitReal(c.seconds, done) : WaitScaled(c.seconds, done));
  int frames = 0;
  while (!done && frames < 40) {
    world.Step(c.frameTime);
    ++frames;
  }
  // Reaching the cap is turned into -1, the value the table uses for a wait that must not end.
  EXPECT_EQ(done ? frames : -1, c.framesUntilDone);
}

// Half speed adds 0.125 s a frame, so 1 s takes 8 frames. Real waits ignore the scale and the
// clamp: two frames of 0.5 s are enough, while the scaled clock needs three because each long
// frame counts for less. "RealUneven" stands at 0.4 s after two frames and passes 0.5 s in the
// third. A wait of zero still costs one frame, even while paused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineTimingTest,
    ::testing::Values(TimingCase{"Scaled", false, 1, 1, 0.25f, 4}, TimingCase{"ScaledAtHalfSpeed", false, 1, 0.5f, 0.25f, 8},
                      TimingCase{"ScaledStandsStillWhilePaused", false, 1, 0, 0.25f, -1},
                      TimingCase{"ScaledZeroWaitsOneFrame", false, 0, 1, 0.25f, 1},
                      TimingCase{"ScaledZeroWhilePaused", false, 0, 0, 0.25f, 1},
                      TimingCase{"ScaledLongFramesAreClamped", false, 1, 1, 0.5f, 3},
                      TimingCase{"RealRunsWhilePaused", true, 1, 0, 0.25f, 4},
                      TimingCase{"RealIgnoresTheTimeScale", true, 1, 3, 0.25f, 4},
                      TimingCase{"RealLongFramesAreNotClamped", true, 1, 1, 0.5f, 2},
                      TimingCase{"RealUneven", true, 0.5f, 1, 0.2f, 3}),
    [](const auto& info) { return std::string(info.param.name); });

class RoutineTest : public ::testing::Test {
 protected:
  engine::World world;
  Host& host = world.CreateObject("Host").AddComponent<Host>();
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

// The name is taken by value because the coroutine goes on using it after the call that made it
// has returned. A reference to a temporary string would dangle at the first resume.
engine::Routine Steps(std::vector<std::string>& trace, std::string name) {
  trace.push_back(name + "0");
  co_await engine::NextFrame();
  trace.push_back(name + "1");
  co_await engine::NextFrame();
  trace.push_back(name + "2");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOneStepAFrame) {
  host.StartRoutine(Steps(host.trace, "a"));
  EXPECT_EQ(host.trace, std::vector<std::string>{"a0"});
  Frames(1);
  EXPECT_EQ(host.trace, (std::vector<std::string>{"a0", "a1"}));
  // The first of these three frames ends the routine; the other two show that nothing more is
  // added.
  Frames(3);
  EXPECT_EQ(host.trace, (std::vector<std::string>{"a0", "a1", "a2"}));
  EXPECT_EQ(world.RoutineCount(), 0);
}

// A name may be shared by several running routines, and stopping by name ends all of them: both
// "b" and "c" go, while "d" runs on. Their first entries are there because starting runs the body
// up to its first wait.
TEST_F(RoutineTest, StoppingByHandleAndByName) {
  const auto a = host.StartRoutine(Steps(host.trace, "a"));
  host.StartRoutine("blink", Steps(host.trace, "b"));
  host.StartRoutine("blink", Steps(host.trace, "c"));
  host.StartRoutine("other", Steps(host.trace, "d"));
  EXPECT_TRUE(world.IsRoutineRunning(a));
  host.StopRoutine(a);
  host.StopRoutine("blink");
  EXPECT_FALSE(world.IsRoutineRunning(a));
  Frames(3);
  EXPECT_EQ(host.trace, (std::vector<std::string>{"a0", "b0", "c0", "d0", "d1", "d2"}));
  host.StopRoutine(a);  // stopping a finished routine again is harmless
  host.StopRoutine("nothing");
}

// Both hosts sit on the same object, so this shows that routines belong to the component that
// started them and not to the object.
TEST_F(RoutineTest, StopAllRoutinesLeavesOtherComponentsAlone) {
  Host& other = host.gameObject().AddComponent<Host>();
  host.StartRoutine(Steps(host.trace, "a"));
  other.StartRoutine(Steps(other.trace, "b"));
  host.StopAllRoutines();
  Frames(3);
  EXPECT_EQ(host.trace, std::vector<std::string>{"a0"});
  EXPECT_EQ(other.trace.size(), 3u);
}

// Stopping does not cut off the code that is running: the body goes on to its next co_await and is
// dropped there, so "same step" is recorded and "after" is not.
engine::Routine StopsItself(Host& host, std::vector<std::string>& trace) {
  trace.push_back("before");
  host.StopRoutine("self");
  trace.push_back("same step");
  co_await engine::NextFrame();
  trace.push_back("after");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  host.StartRoutine("self", StopsItself(host, host.trace));
  Frames(2);
  EXPECT_EQ(host.trace, (std::vector<std::string>{"before", "same step"}));
  EXPECT_EQ(world.RoutineCount(), 0);
}

engine::Routine Inner(std::vector<std::string>& trace) {
  trace.push_back("inner start");
  co_await engine::WaitForSeconds(0.2f);
  trace.push_back("inner end");
}

engine::Routine Outer(std::vector<std::string>& trace) {
  trace.push_back("outer start");
  co_await Inner(trace);
  trace.push_back("outer after inner");
  co_await Inner(trace);
  trace.push_back("outer end");
}

// A finished inner routine hands control back without costing a frame. Each inner wait of 0.2 s
// takes two frames of 0.1 s, and the second Inner starts in the frame the first one ends, so the
// whole takes four frames.
TEST_F(RoutineTest, NestedRoutinesRunToTheirEndInsideTheOuterOne) {
  host.StartRoutine(Outer(host.trace));
  EXPECT_EQ(host.trace, (std::vector<std::string>{"outer start", "inner start"}));
  Frames(2);
  EXPECT_EQ(host.trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner",
                                                  "inner start"}));
  Frames(2);
  EXPECT_EQ(host.trace.back(), "outer end");
}

// Stopped at 0.1 s, halfway through the inner wait. The inner routine has no handle of its own
// here, so it can only end with the outer one.
TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheNestedOne) {
  const auto h = host.StartRoutine(Outer(host.trace));
  Frames(1);
  host.StopRoutine(h);
  Frames(5);
  EXPECT_EQ(host.trace, (std::vector<std::string>{"outer start", "inner start"}));
}

// The condition reads the caller's flag by reference at each test, so the caller can open the gate
// between frames.
engine::Routine Gate(bool& open, std::vector<std::string>& trace) {
  co_await engine::WaitUntil([&] { return open; });
  trace.push_back("through");
}

TEST_F(RoutineTest, WaitUntilIsTestedFromTheNextFrameOn) {
  bool open = true;
  host.StartRoutine(Gate(open, host.trace));
  EXPECT_TRUE(host.trace.empty());  // true already, yet a wait lasts at least a frame
  Frames(1);
  EXPECT_EQ(host.trace.size(), 1u);

  open = false;
  host.StartRoutine(Gate(open, host.trace));
  Frames(5);
  EXPECT_EQ(host.trace.size(), 1u);
  open = true;
  Frames(1);
  EXPECT_EQ(host.trace.size(), 2u);
}

engine::Routine Timed(bool real, float seconds, std::vector<std::string>& trace, std::string name, bool* opens = nullptr) {
  if (real) co_await engine::WaitForRealSeconds(seconds);
  else co_await engine::WaitForSeconds(seconds);
  trace.push_back(name);
  if (opens) *opens = true;
}

TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInTheOrderTheyStarted) {
  // Deadlines in another order than the starts, clock waits queued by time among per-frame ones;
  // the gate opens when the first routine resumes, and the gated one (started after it) follows
  // in the same frame, as in one pass over every routine.
  bool open = false;
  host.StartRoutine(Timed(false, 0.3f, host.trace, "scaled 0.3", &open));
  host.StartRoutine(Gate(open, host.trace));
  host.StartRoutine(Timed(false, 0.1f, host.trace, "scaled 0.1"));
  host.StartRoutine(Timed(true, 0.2f, host.trace, "real 0.2"));
  host.StartRoutine(Timed(false, 0.5f, host.trace, "scaled 0.5"));
  // One long frame passes the deadlines at 0.1, 0.2 and 0.3 s together, so the order of the trace
  // comes from the starts alone.
  Frames(1, 0.35f);
  EXPECT_EQ(host.trace, (std::vector<std::string>{"scaled 0.3", "through", "scaled 0.1", "real 0.2"}));
  Frames(1, 0.1f);
  EXPECT_EQ(host.trace.size(), 4u);  // 0.45 s: the last one is not due yet
  Frames(1, 0.1f);
  EXPECT_EQ(host.trace.back(), "scaled 0.5");
  EXPECT_EQ(world.RoutineCount(), 0);
}

engine::Routine AwaitOther(engine::RoutineHandle other, std::vector<std::string>& trace) {
  co_await engine::WaitForRoutine(other);
  trace.push_back("other ended");
}

// Inner needs two frames of 0.1 s. The third frame is slack, so the test does not fix whether the
// waiter is resumed in the same frame or the next.
TEST_F(RoutineTest, WaitForRoutineResumesAfterTheOtherEnds) {
  std::vector<std::string> trace;
  const auto inner = host.StartRoutine(Inner(trace));
  host.StartRoutine(AwaitOther(inner, trace));
  Frames(1);
  EXPECT_EQ(trace, std::vector<std::string>{"inner start"});
  Frames(2);  // the waiter goes on in the frame the other ends, or the next
  EXPECT_EQ(trace, (std::vector<std::string>{"inner start", "inner end", "other ended"}));
  // Waiting for a routine that is not running goes on at once.
  host.StartRoutine(AwaitOther(inner, trace));
  EXPECT_EQ(trace.back(), "other ended");
  EXPECT_EQ(trace.size(), 4u);
}

// Has no end of its own, so the counter must stay alive for as long as the world is stepped.
engine::Routine PhysicsSteps(int& steps) {
  for (;;) {
    co_await engine::NextPhysicsStep();
    ++steps;
  }
}

// With a fixed step of 0.02 s, 0.01 s is too little for one step, and the remainder is carried
// over: 0.01 + 0.05 = 0.06 s gives three. At time scale 0 the fixed clock stands still, and so
// does the routine.
TEST_F(RoutineTest, NextPhysicsStepFollowsTheFixedClock) {
  world.clock.fixedDeltaTime = 0.02f;
  int steps = 0;
  host.StartRoutine(PhysicsSteps(steps));
  world.Step(0.01f);
  EXPECT_EQ(steps, 0);
  world.Step(0.05f);  // 0.06 s: three steps are due
  EXPECT_EQ(steps, 3);
  world.clock.timeScale = 0;
  Frames(5);
  EXPECT_EQ(steps, 3);
}

// Deactivating the object ends its routines at once, before another frame runs, and activating it
// again does not bring them back: the trace stays at "a0", "a1".
TEST_F(RoutineTest, RoutinesDieWithTheirObjectsDeactivationButNotTheComponentsDisabling) {
  host.StartRoutine(Steps(host.trace, "a"));
  host.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(host.trace.size(), 2u);  // still running
  host.SetEnabled(true);
  host.gameObject().SetActive(false);
  EXPECT_EQ(world.RoutineCount(), 0);
  host.gameObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(host.trace.size(), 2u);
}

// No frame runs between the two calls, so the routine must be ended by the deactivation itself and
// not by a check during the next step.
TEST_F(RoutineTest, RoutinesDieWhenAnAncestorIsDeactivated) {
  engine::GameObject& parent = world.CreateObject("Parent");
  Host& child = world.CreateObject("Child", &parent.transform).AddComponent<Host>();
  child.StartRoutine(Steps(child.trace, "a"));
  parent.SetActive(false);
  parent.SetActive(true);
  Frames(3);
  EXPECT_EQ(child.trace.size(), 1u);
}

TEST_F(RoutineTest, RoutinesDieWithTheirDestroyedObjectAndDoNotResumeInThatFrame) {
  std::vector<std::string> trace;  // outlives the host
  host.StartRoutine(Steps(trace, "a"));
  engine::Destroy(host.gameObject());
  world.Step(0.1f);
  EXPECT_EQ(trace.size(), 1u) << "a routine of an object being destroyed must not resume";
  EXPECT_EQ(world.RoutineCount(), 0);
}

// Creating the coroutine runs none of its body, and a refused start leaves it so: the trace is
// empty and the handle is unset.
TEST_F(RoutineTest, AnInactiveObjectCannotStartRoutines) {
  engine::LogCapture log;
  host.gameObject().SetActive(false);
  const auto h = host.StartRoutine(Steps(host.trace, "a"));
  EXPECT_FALSE(h.IsSet());
  EXPECT_TRUE(host.trace.empty());
  EXPECT_TRUE(log.Contains("Routine not started: /Host"));
}

// Throws after a wait, so that the error arises while the world steps and not inside StartRoutine.
engine::Routine Fails() {
  co_await engine::NextFrame();
  throw std::runtime_error("bad step");
}

// The exception is caught and logged by the world: Step returns normally and the failed routine is
// removed.
TEST_F(RoutineTest, AFailingRoutineIsLoggedWithItsNameAndOwner) {
  engine::LogCapture log;
  host.StartRoutine("fragile", Fails());
  Frames(2);
  EXPECT_TRUE(log.Contains("Routine 'fragile' on /Host failed: bad step"));
  EXPECT_EQ(world.RoutineCount(), 0);
}

// Without a world to run it, each Step call runs the routine to its next wait and returns that
// wait, or nothing at the end. Honouring the wait is up to the caller, so no time passes here.
// Waits of a nested routine come out through the outer one, and `until` is a point on the world's
// clock, not a duration.
TEST_F(RoutineTest, ADrivenRoutineReportsEachWait) {
  engine::Routine routine = Outer(host.trace);
  auto first = routine.Step();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->kind, engine::WaitKind::ScaledTime);
  EXPECT_DOUBLE_EQ(first->until, world.clock.time + 0.2f);
  EXPECT_TRUE(routine.Step().has_value());  // second inner wait
  EXPECT_FALSE(routine.Step().has_value());
  EXPECT_TRUE(routine.Done());
  EXPECT_EQ(host.trace.back(), "outer end");
}

}  // namespace
