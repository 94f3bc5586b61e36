// The waits of a routine run as a task last as many frames as when the routine runs on its own,
// whether the task starts before a frame or in the middle of one (from an Update); the task's
// wrapper first waits one frame, so the routine begins a frame after the task.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "src/tasks/Task.h"
#include "tests/engine/WaitCases.h"

namespace {

using enginetest::WaitCase;

/// Runs `onUpdate` inside its Update, to act in the middle of a frame.
class UpdateHook : public engine::Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

ENGINE_COMPONENT(UpdateHook) { (void)type; }
[[maybe_unused]] const bool updateHookRegistered = (engine::Register<UpdateHook>(), true);

class TaskWaitLength : public ::testing::TestWithParam<std::tuple<WaitCase, bool>> {
 protected:
  void SetUp() override { world.clock.fixedDeltaTime = 0; }
  engine::World world;
};

TEST_P(TaskWaitLength, LastsItsFramesFromWhereverTheTaskBegan) {
  const auto& [c, inUpdate] = GetParam();
  world.clock.timeScale = c.timeScale;
  auto& hook = world.CreateObject("Hook").AddComponent<UpdateHook>();
  world.Step(enginetest::kFrameSeconds);
  std::vector<std::uint64_t> resumedIn;
  std::uint64_t startedIn = 0;
  std::unique_ptr<Task> task;
  auto start = [&, c = c] {
    startedIn = world.clock.frameCount;
    task = std::make_unique<Task>(enginetest::ThreeWaits(c, world, resumedIn));
  };
  if (inUpdate) {
    hook.onUpdate = [&] {
      if (!task) start();
    };
  } else {
    start();
  }
  enginetest::StepThroughThreeWaits(world, resumedIn);
  EXPECT_EQ(resumedIn, enginetest::ExpectedResumes(c, startedIn + 1)) << "task started in frame " << startedIn;
}

INSTANTIATE_TEST_SUITE_P(Waits, TaskWaitLength, ::testing::Combine(::testing::ValuesIn(enginetest::kWaitCases), ::testing::Bool()),
                         enginetest::WaitCaseName);

}  // namespace
