/*
 * Checks that the random generator repeats its sequence for a seed, respects half-open integer
 * ranges and spreads its draws evenly. Fixed seeds make the draws the same from run to run, so the
 * statistical limits do not fail now and then by chance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/services/Services.h"

namespace {

std::vector<int> Draws(engine::RandomGenerator& random, int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.Range(0, 1000));
  return draws;
}

TEST(RandomGeneratorTest, ASeedReproducesTheSequence) {
  engine::RandomGenerator a(7), b(7), c(8);
  const auto first = Draws(a, 50);
  EXPECT_EQ(first, Draws(b, 50));
  EXPECT_NE(first, Draws(c, 50));
  // Seeding again must restart the sequence even after 50 draws have moved the state on.
  a.Seed(7);
  EXPECT_EQ(Draws(a, 50), first);
}

TEST(RandomGeneratorTest, TheRunsGeneratorFollowsTheConfiguredSeed) {
  std::vector<int> first;
  {
    // The first services end with this block, so the second set starts afresh with the same seed.
    engine::ScopedTestServices services(1234);
    first = Draws(engine::Random(), 20);
  }
  engine::ScopedTestServices services(1234);
  EXPECT_EQ(Draws(engine::Random(), 20), first);
  EXPECT_EQ(engine::Random().seed(), 1234u);
}

struct RangeCase {
  int lo, hi;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << "[" << c.lo << ", " << c.hi << ")"; }

class RandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, StaysInTheHalfOpenRangeAndReachesBothEnds) {
  const auto [lo, hi] = GetParam();
  engine::RandomGenerator random(99);
  bool sawLo = false, sawLast = false;
  for (int i = 0; i < 20000; ++i) {
    const int v = random.Range(lo, hi);
    ASSERT_GE(v, lo);
    ASSERT_LT(v, hi);
    sawLo |= v == lo;
    sawLast |= v == hi - 1;
  }
  // The difference is taken in long long because INT_MAX - INT_MIN overflows int. Only narrow
  // ranges must hit both ends: 20000 draws cover 10 values easily, but not some four billion.
  if (static_cast<long long>(hi) - lo <= 100) {
    EXPECT_TRUE(sawLo);
    EXPECT_TRUE(sawLast);
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         ::testing::Values(RangeCase{0, 1}, RangeCase{0, 2}, RangeCase{-5, 5}, RangeCase{3, 10},
                                           RangeCase{INT_MIN, INT_MAX}, RangeCase{-1, INT_MAX},
                                           RangeCase{INT_MIN, INT_MIN + 3}),
                         [](const auto& info) {
                           // Test names may hold letters and digits but no minus sign, so {-5, 5}
                           // becomes FromMinus5To5. The long long parameter lets INT_MIN be
                           // negated without overflow.
                           auto number = [](long long n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); };
                           return "From" + number(info.param.lo) + "To" + number(info.param.hi);
                         });

TEST(RandomGeneratorTest, AnEmptyRangeGivesItsLowerEnd) {
  engine::RandomGenerator random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomGeneratorTest, RangeIsUniform) {
  engine::RandomGenerator random(5);
  int counts[6] = {};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 6)];
  double chiSquare = 0;
  // With 10000 draws expected per value, a count of 10100 adds 100 * 100 / 10000 = 1 to the sum.
  for (int count : counts) chiSquare += (count - draws / 6.0) * (count - draws / 6.0) / (draws / 6.0);
  EXPECT_LT(chiSquare, 20.5);  // 5 degrees of freedom, p = 0.001
}

TEST(RandomGeneratorTest, ValueCoversZeroToOne) {
  engine::RandomGenerator random(3);
  float low = 1, high = 0, sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
    sum += v;
  }
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  EXPECT_NEAR(sum / 100000, 0.5f, 0.01f);
}

}  // namespace
