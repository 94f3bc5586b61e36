#pragma once
// One frame of a test that talks to a backend without a world's own wait for asynchronous work.
#include <chrono>

#include "engine/core/World.h"
#include "engine/http/HttpClient.h"

namespace bt::testing {

/// Steps `world` by `seconds` after up to 20 ms for a pending transfer to move on, so that game
/// time cannot run far ahead of a transfer's wall time.
inline void TransferFrame(engine::World& world, float seconds = 1.0f / 60) {
  if (engine::HttpClient::Instance().Pending()) engine::HttpClient::Instance().WaitForProgress(std::chrono::milliseconds(20));
  world.Step(seconds);
}

}  // namespace bt::testing
