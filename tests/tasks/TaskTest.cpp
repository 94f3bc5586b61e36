/*
 * Checks the Task wrapper that runs a coroutine step by step: starting, pausing, stopping, finish
 * reports and what a scene change does. A manager object in the world drives the tasks, so nothing
 * advances until World::Step is called, and a Task object is a handle that can be copied or
 * dropped. The helper routines write to counters and flags of the test, whose values after a
 * number of steps show how far the routines got.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "src/tasks/RoutineUtilities.h"
#include "src/tasks/Task.h"

namespace {

namespace fs = std::filesystem;

// Counts its own steps, reaching 1 in the first one. The routine holds a reference, so the counter
// must outlive the steps.
engine::Routine CountFrames(int& count) {
  for (;;) {
    ++count;
    co_await engine::NextFrame();
  }
}

engine::Routine WaitThenMark(float seconds, bool& reached) {
  co_await engine::WaitForSeconds(seconds);
  reached = true;
}

engine::Routine Nothing() { co_return; }

class TaskTest : public ::testing::Test {
 protected:
  engine::World world;
  // Unset means not told yet, which differs from false, told that the routine ended by itself.
  std::optional<bool> finished;  // the `manual` flag, once told
  FinishedHandler Record() {
    return [this](bool manual) { finished = manual; };
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

TEST_F(TaskTest, ARoutineThatEndsByItselfReportsNotManual) {
  bool reached = false;
  Task task(WaitThenMark(1.0f, reached), Record());
  EXPECT_TRUE(task.Running());
  // The first step starts the routine, and the other four add up to its 1.0 second wait.
  Frames(5, 0.25f);
  EXPECT_TRUE(reached);
  EXPECT_EQ(finished, false);
  EXPECT_FALSE(task.Running());
}

TEST_F(TaskTest, StopDuringAWaitReportsManualOnlyOnceTheWaitIsOver) {
  bool reached = false;
  Task task(WaitThenMark(2.0f, reached), Record());
  Frames(2, 0.25f);  // t = 0.5: the routine is inside its 2-second wait
  // Running turns false at once, but the report comes after the wait has ended. The routine is
  // then dropped without being resumed, so reached stays false.
  task.Stop();
  EXPECT_FALSE(task.Running());
  Frames(5, 0.25f);  // t = 1.75
  EXPECT_FALSE(finished.has_value());
  Frames(2, 0.25f);  // t = 2.25
  EXPECT_EQ(finished, true);
  EXPECT_FALSE(reached);  // abandoned where it stood
}

TEST_F(TaskTest, AnEmptyRoutineEndsAtTheFirstStep) {
  Task task(engine::Routine(), Record());
  EXPECT_FALSE(finished.has_value());
  Frames(1);
  EXPECT_EQ(finished, false);
  Task finishedAtOnce(Nothing(), Record());
  // Clears the first task's report, which is also false and would satisfy the last check by
  // itself.
  finished.reset();
  Frames(1);
  EXPECT_EQ(finished, false);
}

TEST_F(TaskTest, PausedTasksAreNotAdvanced) {
  int count = 0;
  Task task(CountFrames(count));
  Frames(3);
  EXPECT_EQ(count, 3);
  task.Pause();
  EXPECT_TRUE(task.Paused());
  Frames(1);  // the frame wait in progress is satisfied, then the pause holds
  // Taken after the extra frame, because that frame may still let the routine take a step.
  const int paused = count;
  Frames(4);
  EXPECT_EQ(count, paused);
  task.Unpause();
  Frames(2);
  EXPECT_EQ(count, paused + 2);
}

TEST_F(TaskTest, AutoStartOffWaitsForStart) {
  int count = 0;
  Task task(CountFrames(count), false, false);
  Frames(3);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(task.Running());
  task.Start();
  Frames(2);
  EXPECT_EQ(count, 2);
}

TEST_F(TaskTest, StartingARunningTaskAgainIsIgnored) {
  int count = 0;
  Task task(CountFrames(count));
  engine::LogCapture log;
  task.Start();
  Frames(3);
  EXPECT_EQ(count, 3);  // one step a frame, not two
  EXPECT_TRUE(log.Contains("Task already running"));
}

TEST_F(TaskTest, StoppedAndStartedAgainTheRoutineGoesOnOnceAFrame) {
  int count = 0;
  int told = 0;
  Task task(CountFrames(count), [&](bool) { ++told; });
  Frames(2);
  task.Stop();
  task.Start();
  Frames(3);
  // Two steps before the Stop and Start and three after. A second driver left over from the
  // restart would count more.
  EXPECT_EQ(count, 5);
  EXPECT_TRUE(task.Running());
  task.Stop();
  Frames(1);
  // The first Stop was undone by Start before a step could act on it, so just the last one is
  // reported.
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(task.Running());
}

TEST_F(TaskTest, TheActionFormAndCopiesShareOneFinishEvent) {
  int told = 0;
  Task task(Nothing(), [&] { ++told; });
  Task copy = task;
  int toldCopy = 0;
  copy.Finished += [&](bool) { ++toldCopy; };
  // Adding returns a token that removes exactly this handler, so toldCopy ends at 1, not 2.
  const int token = copy.Finished += [&](bool) { ++toldCopy; };
  copy.Finished -= token;
  Frames(2);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(toldCopy, 1);
}

TEST_F(TaskTest, ADroppedTaskStillRunsAndReports) {
  bool reached = false;
  { Task(WaitThenMark(0.2f, reached), Record()); }
  Frames(4);
  EXPECT_TRUE(reached);
  EXPECT_EQ(finished, false);
}

engine::Routine Nested(int& step) {
  step = 1;
  co_await engine::NextFrame();
  step = 2;
}

engine::Routine WaitsOfEveryKind(bool& gate, int& step) {
  co_await engine::WaitUntil([&] { return gate; });
  co_await Nested(step);
  co_await engine::NextPhysicsStep();
  step = 3;
}

TEST_F(TaskTest, TheWaitsOfTheRoutineArePassedOn) {
  bool gate = false;
  int step = 0;
  Task task(WaitsOfEveryKind(gate, step), Record());
  Frames(3);
  EXPECT_EQ(step, 0);
  gate = true;
  // The step that finds the gate open goes on into Nested up to its frame wait, giving 1. The next
  // step resumes it, giving 2, and enters the physics wait, which the third step ends.
  Frames(1);
  EXPECT_EQ(step, 1);
  Frames(1);
  EXPECT_EQ(step, 2);
  Frames(1);
  EXPECT_EQ(step, 3);
  EXPECT_EQ(finished, false);
}

engine::Routine Throws() {
  co_await engine::NextFrame();
  throw std::runtime_error("broken step");
}

TEST_F(TaskTest, ARoutineThatThrowsEndsTheTaskWithALogLine) {
  engine::LogCapture log;
  Task task(Throws(), Record());
  Frames(3);
  EXPECT_TRUE(log.Contains("broken step"));
  EXPECT_EQ(finished, false);
}

TEST_F(TaskTest, ManagersLiveOnTheirNamedObjects) {
  int a = 0, b = 0;
  Task ordinary(CountFrames(a));
  Task immortal(CountFrames(b), true);
  Task another(CountFrames(a));
  Frames(1);
  ASSERT_NE(world.FindObject("/TaskManager"), nullptr);
  ASSERT_NE(world.FindObject("/ImmortalTaskManager"), nullptr);
  EXPECT_NE(world.FindObject("/TaskManager")->GetComponent<Task::TaskManager>(), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Task::TaskManager>().size(), 2u);
}

TEST_F(TaskTest, TheAccountLayersTasksHaveTheirOwnManagers) {
  int a = 0, b = 0;
  Task game(CountFrames(a));
  Quorvell::Venmark::Task account(CountFrames(b));
  Frames(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(world.FindObjectsOfType<Task::TaskManager>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Quorvell::Venmark::Task::TaskManager>().size(), 1u);
  // The two manager classes are different types, so the pointers are compared through their common
  // Component base.
  EXPECT_NE(static_cast<engine::Component*>(world.FindObjectOfType<Task::TaskManager>()),
            static_cast<engine::Component*>(world.FindObjectOfType<Quorvell::Venmark::Task::TaskManager>()));
}

TEST_F(TaskTest, ANewWorldGetsItsOwnManager) {
  int a = 0;
  Task first(CountFrames(a));
  Frames(1);
  engine::World second;
  int b = 0;
  // The newest world takes the new task although the fixture's world is still alive, so stepping
  // the new one alone is enough.
  Task inSecond(CountFrames(b));
  second.Step(0.1f);
  EXPECT_EQ(b, 1);
  EXPECT_NE(second.FindObject("/TaskManager"), nullptr);
}

class TaskSceneChangeTest : public TaskTest {
 protected:
  // The process id keeps test programs that run side by side out of each other's folders.
  fs::path assets = fs::temp_directory_path() / ("bt-tasks-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(assets / "Scenes");
    // The temporary stream closes at the end of this statement, so the scene file is complete
    // before it is loaded.
    std::ofstream(assets / "Scenes" / "Next.json") << R"({"objects": [{"name": "Floor"}]})";
    world.Service<engine::Resources>().root = assets;
  }
  void TearDown() override { fs::remove_all(assets); }
};

TEST_F(TaskSceneChangeTest, OrdinaryTasksEndSilentlyWithTheirSceneImmortalOnesGoOn) {
  int ordinaryCount = 0, immortalCount = 0;
  std::optional<bool> immortalFinished;
  Task ordinary(CountFrames(ordinaryCount), Record());
  Task immortal(CountFrames(immortalCount), [&](bool manual) { immortalFinished = manual; }, true);
  Frames(2);
  world.LoadScene("Scenes/Next");
  Frames(1);  // the load happens at the end of this frame
  // Taken after the frame of the load, so the checks do not depend on whether the tasks still ran
  // in it.
  const int ordinaryAtLoad = ordinaryCount, immortalAtLoad = immortalCount;
  Frames(3);
  EXPECT_EQ(ordinaryCount, ordinaryAtLoad);
  EXPECT_EQ(immortalCount, immortalAtLoad + 3);
  EXPECT_FALSE(finished.has_value());
  EXPECT_FALSE(ordinary.Running());
  EXPECT_TRUE(immortal.Running());
  EXPECT_EQ(world.FindObject("/TaskManager"), nullptr);
  EXPECT_NE(world.FindObject("/ImmortalTaskManager"), nullptr);
  EXPECT_NE(world.FindObject("/Floor"), nullptr);

  // The next ordinary task makes a new manager in the new scene.
  int later = 0;
  Task next(CountFrames(later));
  Frames(2);
  EXPECT_EQ(later, 2);
  EXPECT_NE(world.FindObject("/TaskManager"), nullptr);
  immortal.Stop();
  // One frame is enough for the report, since this routine waits for a single frame at a time.
  Frames(1);
  EXPECT_EQ(immortalFinished, true);
}

}  // namespace
