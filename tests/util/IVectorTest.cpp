/*
 * Checks the integer vectors: arithmetic, hashing, equality, text, length, conversion and reading
 * from JSON. Results at the edge of the int range are pinned down exactly, because plain signed
 * overflow is undefined in C++ and the vectors promise wrapping instead. Division has its own
 * table of cases, run on the three-component type and, with x and y of the same case, on the
 * two-component one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "engine/core/Reflection.h"
#include "src/util/IVector.h"
#include "src/util/IVectorExtensions.h"

namespace {

// The global and the namespaced names must be one type, or vectors could not pass freely between
// code using either.
static_assert(std::is_same_v<Quorvell::Venmark::IVector2, IVector2>);
static_assert(std::is_same_v<Quorvell::Venmark::IVector3, IVector3>);

struct DivisionCase {
  IVector3 v;
  int divisor;
  IVector3 expected;
};

void PrintTo(const DivisionCase& c, std::ostream* out) { *out << toString(c.v) << " / " << c.divisor; }

class IVectorDivisionTest : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(IVectorDivisionTest, TruncatesTowardZero) {
  const auto& c = GetParam();
  EXPECT_EQ(c.v / c.divisor, c.expected);
  const IVector2 two(c.v.x, c.v.y);
  EXPECT_EQ(two / c.divisor, IVector2(c.expected.x, c.expected.y));
}

// Rounding goes toward zero, so -3 / 2 is -1 and not -2. Dividing by 0 gives the zero vector and
// INT_MIN / -1 stays INT_MIN; both are undefined for plain ints, so the operator has to handle
// them itself.
INSTANTIATE_TEST_SUITE_P(Cases, IVectorDivisionTest,
                         ::testing::Values(DivisionCase{{7, -3, 9}, 2, {3, -1, 4}},
                                           DivisionCase{{7, -3, 9}, -2, {-3, 1, -4}},
                                           DivisionCase{{7, -3, 9}, 0, {0, 0, 0}},
                                           DivisionCase{{INT_MIN, 1, 0}, -1, {INT_MIN, -1, 0}}),
                         [](const auto& info) {
                           // Test names may not contain a minus sign, so it is spelled out. The
                           // long long parameter lets INT_MIN be negated without overflow.
                           auto number = [](long long n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); };
                           return "X" + number(info.param.v.x) + "By" + number(info.param.divisor);
                         });

TEST(IVectorTest, ArithmeticIsComponentWiseAndWraps) {
  EXPECT_EQ(IVector2(1, 2) + IVector2(3, -5), IVector2(4, -3));
  EXPECT_EQ(IVector3(1, 2, 3) - IVector3(3, 2, 1), IVector3(-2, 0, 2));
  EXPECT_EQ(IVector3(1, -2, 3) * 3, IVector3(3, -6, 9));
  EXPECT_EQ(IVector2(INT_MAX, 0) + IVector2(1, 0), IVector2(INT_MIN, 0));
  EXPECT_EQ(IVector3(5), IVector3(5, 5, 5));
  EXPECT_EQ(IVector3(1, 2), IVector3(1, 2, 0));
  EXPECT_EQ(IVector2::zero(), IVector2(0, 0));
  EXPECT_EQ(IVector3::zero(), IVector3());
  IVector2 v(1, 2);
  // Postfix returns the vector as it was before the step, prefix the changed one.
  const IVector2 before = v++;
  EXPECT_EQ(before, IVector2(1, 2));
  EXPECT_EQ(v, IVector2(2, 3));
  EXPECT_EQ(--v, IVector2(1, 2));
  EXPECT_NE(IVector2(1, 2), IVector2(2, 1));
}

TEST(IVectorTest, HashCodes) {
  // The values fit a hash that starts at 13 and, component by component, multiplies by 7 and adds:
  // (13 * 7 + 1) * 7 + 2 = 646, and 646 * 7 + 3 = 4525.
  EXPECT_EQ(IVector2(1, 2).GetHashCode(), 646);
  EXPECT_EQ(IVector3(1, 2, 3).GetHashCode(), 4525);
  // The expected value is computed in unsigned, where wrapping is defined, and then cast back.
  EXPECT_EQ(IVector2(INT_MAX, INT_MAX).GetHashCode(), static_cast<int>(637u + 8u * static_cast<unsigned>(INT_MAX)));
  // The comparers hash differently, by exclusive or: 6 ^ 3 = 5 and 1 ^ 2 ^ 4 = 7.
  EXPECT_EQ(IVector2Comp().GetHashCode({6, 3}), 5);
  EXPECT_EQ(IVector3Comp().GetHashCode({1, 2, 4}), 7);
}

struct DerivedIVector2 : IVector2 {
  using IVector2::IVector2;
};

TEST(IVectorTest, EqualsOnlyVectorsOfTheSameType) {
  const IVector2 v(1, 2);
  EXPECT_TRUE(v.Equals(IVector2(1, 2)));
  EXPECT_FALSE(v.Equals(IVector2(1, 3)));
  // A derived vector counts as equal, whereas an IVector3 with the same x and y does not.
  EXPECT_TRUE(v.Equals(DerivedIVector2(1, 2)));
  EXPECT_FALSE(v.Equals(IVector3(1, 2, 0)));
  EXPECT_FALSE(v.Equals(std::string("(1, 2)")));
  EXPECT_FALSE(v.Equals(nullptr));
  // A typed null pointer is tested as well as nullptr, since the two arrive as different argument
  // types.
  const IVector2* none = nullptr;
  EXPECT_FALSE(v.Equals(none));
  EXPECT_TRUE(IVector3(1, 2, 3).Equals(IVector3(1, 2, 3)));
  EXPECT_FALSE(IVector3(1, 2, 3).Equals(v));
}

TEST(IVectorTest, HashedContainersFindEqualVectors) {
  // The comparer serves as both hash and equality. (1, 2) and (2, 1) hash alike, to 3, so equality
  // has to keep them apart.
  std::unordered_set<IVector2, IVector2Comp, IVector2Comp> byComparer{{1, 2}, {2, 1}, {1, 2}};
  EXPECT_EQ(byComparer.size(), 2u);
  std::unordered_set<IVector3> byHash{{1, 2, 3}, {1, 2, 3}, {3, 2, 1}};
  EXPECT_EQ(byHash.size(), 2u);
  EXPECT_TRUE(byHash.contains({3, 2, 1}));
}

TEST(IVectorTest, TextLengthAndConversion) {
  EXPECT_EQ(toString(IVector3(1, -2, 3)), "(1, -2, 3)");
  EXPECT_EQ(toString(IVector2(-10, 0)), "(-10, 0)");
  EXPECT_FLOAT_EQ(magnitude(IVector2(3, 4)), 5.0f);
  EXPECT_FLOAT_EQ(magnitude(IVector3(2, 3, 6)), 7.0f);
  // The squares are summed in 32-bit ints: 46341^2 wraps negative.
  EXPECT_TRUE(std::isnan(magnitude(IVector2(46341, 0))));
  EXPECT_EQ(MakeVector2(IVector2(1, -2)), engine::Vector2(1, -2));
  EXPECT_EQ(MakeVector3(IVector3(1, -2, 3)), engine::Vector3(1, -2, 3));
  EXPECT_EQ(IVector2Extensions::WithX(IVector2(1, 2), 5), IVector2(5, 2));
  // Adjust adds to a component, 3 + -4 = -1, where With replaces it. The next check shows that the
  // addition wraps.
  EXPECT_EQ(Quorvell::Venmark::IVector3Extensions::AdjustZ(IVector3(1, 2, 3), -4), IVector3(1, 2, -1));
  EXPECT_EQ(AdjustY(IVector2(0, INT_MAX), 1), IVector2(0, INT_MIN));
}

TEST(IVectorTest, ReadsAndWritesAsARecord) {
  engine::ReadContext context{.file = "test.json", .objectPath = "/Grid", .component = "Grid", .field = "cell"};
  IVector3 v;
  engine::ReadValue(v, engine::Json::parse(R"({"x": 1, "y": -2, "z": 3})"), context);
  EXPECT_EQ(v, IVector3(1, -2, 3));
  EXPECT_EQ(engine::WriteValue(IVector2(4, 5)), engine::Json::parse(R"({"x": 4, "y": 5})"));
  // A fractional x, or a `w` in place of the vector's own names, ends in a SceneError; `v` is not
  // looked at afterwards.
  EXPECT_THROW(engine::ReadValue(v, engine::Json::parse(R"({"x": 1.5})"), context), engine::SceneError);
  EXPECT_THROW(engine::ReadValue(v, engine::Json::parse(R"({"w": 1})"), context), engine::SceneError);
}

}  // namespace
