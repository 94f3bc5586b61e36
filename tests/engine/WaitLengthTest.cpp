// How many frames each kind of wait lasts, three waits in a row, started before a frame or in the
// middle of one (from an Update, ahead of the frame's routine pass). Every wait lasts at least one
// frame, zero-length and already-true ones included.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/TestComponents.h"
#include "tests/engine/WaitCases.h"

namespace {

using enginetest::kFrameSeconds;
using enginetest::ThreeWaits;
using enginetest::WaitCase;

class WaitLength : public ::testing::TestWithParam<std::tuple<WaitCase, bool>> {
 protected:
  void SetUp() override { world.clock.fixedDeltaTime = 0; }
  engine::World world;
};

TEST_P(WaitLength, LastsItsFramesFromWhereverItBegan) {
  const auto& [c, inUpdate] = GetParam();
  world.clock.timeScale = c.timeScale;
  enginetest::Recorder& host = enginetest::MakeRecorder(world, "Host");
  world.Step(kFrameSeconds);  // started: its Update runs from now on
  std::vector<std::uint64_t> resumedIn;
  std::uint64_t startedIn = 0;
  bool started = false;
  auto start = [&, c = c](enginetest::Recorder& r) {
    started = true;
    startedIn = world.clock.frameCount;
    r.StartRoutine(ThreeWaits(c, world, resumedIn));
  };
  if (inUpdate) {
    host.onUpdate = [&](enginetest::Recorder& r) {
      if (!started) start(r);
    };
  } else {
    start(host);
  }
  EXPECT_TRUE(resumedIn.empty());
  enginetest::StepThroughThreeWaits(world, resumedIn);
  EXPECT_EQ(resumedIn, enginetest::ExpectedResumes(c, startedIn)) << "started in frame " << startedIn;
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitLength, ::testing::Combine(::testing::ValuesIn(enginetest::kWaitCases), ::testing::Bool()),
                         enginetest::WaitCaseName);

}  // namespace
