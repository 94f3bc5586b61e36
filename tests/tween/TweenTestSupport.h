#pragma once
// A world with one object, and a tween kind that records what it is handed.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/toolkit/UITweener.h"
#include "src/tween/UITweener_VM.h"

namespace tween_test {

struct Sampled {
  float factor;
  bool isFinished;
};

/// Records every shaped factor it is given.
template <class Base>
class Recording : public Base {
 public:
  std::vector<Sampled> samples;
  [[nodiscard]] float last() const { return samples.empty() ? -1.0f : samples.back().factor; }

 protected:
  void OnUpdate(float factor, bool isFinished) override { samples.push_back({factor, isFinished}); }
};

using RecordingTween = Recording<Quorvell::Venmark::UITweener_VM>;
using RecordingToolkitTween = Recording<engine::UITweener>;

/// Each coordinate within a ten-thousandth.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TweenFixture : public testing::Test {
 protected:
  /// Runs `count` frames of `seconds` each.
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) world.Step(seconds);
  }

  engine::World world;
  engine::GameObject& object = world.CreateObject("Tweened");
};

}  // namespace tween_test
