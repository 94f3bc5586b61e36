#pragma once
// Waits of every kind with the number of frames each lasts, three in a row, for the scheduler's
// tests and the task runner's.
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace enginetest {

enum class Wait { Seconds, RealSeconds, Frame, FinishedCondition };

struct WaitCase {
  const char* name;
  Wait kind;
  float seconds;
  float timeScale;
  int framesPerWait;  // at 0.25 s a frame
};

inline void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

inline engine::Routine ThreeWaits(WaitCase c, const engine::World& world, std::vector<std::uint64_t>& resumedIn) {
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

inline constexpr float kFrameSeconds = 0.25f;  // exact in binary, so times add up without rounding

inline const WaitCase kWaitCases[] = {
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

/// Steps frames until the three waits are over, or 40 frames.
inline void StepThroughThreeWaits(engine::World& world, const std::vector<std::uint64_t>& resumedIn) {
  for (int frame = 0; frame < 40 && resumedIn.size() < 3; ++frame) world.Step(kFrameSeconds);
}

/// The frames the three waits end in, for a routine that began in frame `begun`.
inline std::vector<std::uint64_t> ExpectedResumes(const WaitCase& c, std::uint64_t begun) {
  const auto n = static_cast<std::uint64_t>(c.framesPerWait);
  return {begun + n, begun + 2 * n, begun + 3 * n};
}

/// Test names for a case and whether it starts in an Update.
inline std::string WaitCaseName(const ::testing::TestParamInfo<std::tuple<WaitCase, bool>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_StartedInAnUpdate" : "_StartedBeforeAFrame");
}

}  // namespace enginetest
