/*
 * Expands one 64-bit seed into four state words and steps them with shifts, xors and rotations;
 * integers and floats are derived from the raw draws, so the order of calls decides each result.
 */
#include "engine/services/RandomGenerator.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  // The four inputs differ and the mixing is one-to-one, so at most one word is zero; an all-zero
  // state would never leave zero.
  for (auto& word : state_) word = SplitMix(x);
}

std::uint64_t RandomGenerator::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int RandomGenerator::Range(int lo, int hiExclusive) {
  // An empty range takes no draw, so the sequence does not advance.
  if (hiExclusive <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
  // Rejection keeps every value equally likely, whatever the span.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For a span of 10, the six highest 64-bit values are drawn again; the rest split evenly into
  // ten remainders.
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

float RandomGenerator::Value() {
  // 24 bits over 2^24 - 1, so both ends can come up.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

}  // namespace engine
