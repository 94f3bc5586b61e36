#pragma once
// Waiting in a test for work outside its own thread (a server, WebKit, a child process) goes by
// the clock, never by a count of frames: a busy machine or a sanitizer build then only makes the
// test slower, and a wait that runs out says what it saw.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace bt::testing {

/// Generous: a loaded two-core machine under a sanitizer can be many times slower than a desk.
inline constexpr std::chrono::seconds kOutsideWorkDeadline{60};

/// Calls `step()` until `done()` holds, for at most `deadline` of real time. On failure the result
/// says how long it waited and what `describe()` saw then.
template <class Done, class Step, class Describe>
[[nodiscard]] ::testing::AssertionResult AwaitCondition(Done done, Step step, Describe describe,
                                                        std::chrono::milliseconds deadline = kOutsideWorkDeadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) {
      return ::testing::AssertionFailure() << "still waiting after " << deadline.count() << " ms: " << std::string(describe());
    }
    step();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace bt::testing
