/*
 * Checks moving one item within a list and shuffling a list. Moves run from a table on the list
 * "abc", including indices that must leave it alone. Shuffles draw from the engine's random
 * generator, so the tests seed it and expect the same order for the same seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/util/ListExtensions.h"

namespace {

using namespace ListExtensions;
struct MoveCase {
  int from, to;
  std::string expected;  // starting from "abc"
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.from << " -> " << c.to; }

class MoveItemIndexTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveItemIndexTest, MovesOneItemOrNothing) {
  std::vector<char> list{'a', 'b', 'c'};
  MoveItemIndex(list, GetParam().from, GetParam().to);
  EXPECT_EQ(std::string(list.begin(), list.end()), GetParam().expected);
}

// `to` is the item's index once the move is done: 0 to 2 turns "abc" into "bca". If either index
// is negative or equals the size, 3, the list stays as it is.
INSTANTIATE_TEST_SUITE_P(Cases, MoveItemIndexTest,
                         ::testing::Values(MoveCase{0, 2, "bca"}, MoveCase{2, 0, "cab"}, MoveCase{1, 1, "abc"},
                                           MoveCase{0, 1, "bac"}, MoveCase{1, 3, "abc"}, MoveCase{3, 0, "abc"},
                                           MoveCase{-1, 0, "abc"}, MoveCase{0, -1, "abc"}),
                         [](const auto& info) {
                           auto index = [](int i) { return i < 0 ? "Minus" + std::to_string(-i) : std::to_string(i); };
                           return "From" + index(info.param.from) + "To" + index(info.param.to);
                         });

TEST(ListExtensionsTest, MoveItemIndexOnNoListOrAnEmptyOne) {
  std::vector<int>* none = nullptr;
  // The pointer form accepts a null list and does nothing.
  MoveItemIndex(none, 0, 0);
  std::vector<int> empty;
  MoveItemIndex(empty, 0, 0);
  EXPECT_TRUE(empty.empty());
}

TEST(ListExtensionsTest, ShuffleDrawsFromTheEndWithTheRunsGenerator) {
  engine::ScopedTestServices services(42);
  std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
  Shuffle(list);

  // A second generator with the same seed repeats the draws, so the exact order can be worked out
  // here by hand.
  engine::RandomGenerator replay(42);
  std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
  for (int n = 8; n > 0;) {
    // The upper bound is exclusive, so k is a valid index. After n is lowered it names the last
    // item not yet placed, which may be k itself.
    const int k = replay.Range(0, n);
    --n;
    std::swap(expected[k], expected[n]);
  }
  EXPECT_EQ(list, expected);
  // Sorting shows that the shuffle lost and doubled nothing.
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ListExtensionsTest, ShuffleOfShortListsAndReproducibility) {
  engine::ScopedTestServices services(3);
  std::vector<std::string> empty;
  Shuffle(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<std::string> one{"only"};
  Shuffle(one);
  EXPECT_EQ(one, std::vector<std::string>{"only"});

  std::vector<int> first(20), second(20);
  for (int i = 0; i < 20; ++i) first[i] = second[i] = i;
  engine::Random().Seed(9);
  Shuffle(first);
  // Seeding again restarts the sequence; without it the second shuffle would go on from where the
  // first one stopped.
  engine::Random().Seed(9);
  Quorvell::Venmark::ListExtensions::Shuffle(second);
  EXPECT_EQ(first, second);
}

}  // namespace
