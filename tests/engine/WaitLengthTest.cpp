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
  for (int frame = 0; frame < 40 && resumedIn.size() < 3; ++frame) world.Step(kFrameSeconds);
  const auto n = static_cast<std::uint64_t>(c.framesPerWait);
  EXPECT_EQ(resumedIn, (std::vector<std::uint64_t>{startedIn + n, startedIn + 2 * n, startedIn + 3 * n}))
      << "started in frame " << startedIn;
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitLength, ::testing::Combine(::testing::ValuesIn(enginetest::kWaitCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_StartedInAnUpdate" : "_StartedBeforeAFrame");
                         });

}  // namespace
