// How many frames each kind of wait lasts, three waits in a row, started before a frame or in the
// middle of one (from an Update, ahead of the frame's routine pass). Every wait lasts at least one
// frame, zero-length and already-true ones included.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/TestComponents.h"

namespace {

enum class Wait { Seconds, RealSeconds, Frame, FinishedCondition };

struct WaitCase {
  const char* name;
  Wait kind;
  float seconds;
  float timeScale;
  int framesPerWait;  // at 0.25 s a frame
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

engine::Routine ThreeWaits(WaitCase c, const engine::World& world, std::vector<std::uint64_t>& resumedIn) {
  for (int i = 0; i < 3; ++i) {
    switch (c.kind) {
      case Wait::Seconds: co_await engine::WaitForSeconds(c.seconds); break;
      case Wait::RealSeconds: co_await engine::WaitForRealSeconds(c.seconds); break;
      case Wait::Frame: co_await engine::NextFrame(); break;
      case Wait::FinishedCondition: co_await engine::WaitUntil([] { return true; }); break;
    }
    resumedIn.push_back(world.clock.frameCount);
  }
}

constexpr float kFrameSeconds = 0.25f;  // exact in binary, so times add up without rounding

const WaitCase kCases[] = {
    {"SecondsZero", Wait::Seconds, 0, 1, 1},
    {"SecondsZeroWhilePaused", Wait::Seconds, 0, 0, 1},
    {"RealSecondsZero", Wait::RealSeconds, 0, 1, 1},
    {"RealSecondsZeroWhilePaused", Wait::RealSeconds, 0, 0, 1},
    {"NextFrame", Wait::Frame, 0, 1, 1},
    {"NextFrameWhilePaused", Wait::Frame, 0, 0, 1},
    {"FinishedCondition", Wait::FinishedCondition, 0, 1, 1},
    {"SecondsShorterThanAFrame", Wait::Seconds, 0.1f, 1, 1},
    {"SecondsOfExactlyTwoFrames", Wait::Seconds, 0.5f, 1, 2},
    {"SecondsBetweenFramesEndAtTheLaterFrame", Wait::Seconds, 0.6f, 1, 3},
    {"SecondsAtHalfSpeed", Wait::Seconds, 0.5f, 0.5f, 4},
    {"SecondsAtDoubleSpeed", Wait::Seconds, 1, 2, 2},
    {"RealSecondsIgnoreTheTimeScale", Wait::RealSeconds, 0.5f, 0.5f, 2},
    {"RealSecondsRunWhilePaused", Wait::RealSeconds, 0.75f, 0, 3},
};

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

INSTANTIATE_TEST_SUITE_P(Waits, WaitLength, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_StartedInAnUpdate" : "_StartedBeforeAFrame");
                         });

}  // namespace
