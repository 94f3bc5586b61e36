#pragma once
// The run's random-number generator; one seed reproduces a whole run.
#include <cstdint>

namespace engine {

/// A seedable generator (xoshiro256**) whose sequence is the same on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

  /// Restarts the sequence of `seed`.
  void Seed(std::uint64_t seed);
  [[nodiscard]] std::uint64_t seed() const { return seed_; }

  /// A uniform integer in [lo, hiExclusive); lo when the range is empty.
  [[nodiscard]] int Range(int lo, int hiExclusive);
  /// A uniform float in [lo, hi].
  [[nodiscard]] float Range(float lo, float hi);
  /// A uniform float in [0, 1].
  [[nodiscard]] float Value();
  /// The next raw 64 bits.
  [[nodiscard]] std::uint64_t Next();

 private:
  std::uint64_t seed_ = 0;
  std::uint64_t state_[4] = {};
};

}  // namespace engine
