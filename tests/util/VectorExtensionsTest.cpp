/*
 * Checks free functions that build vectors from chosen components of other vectors, and ones that
 * replace or shift a single component. The component pickers are table driven: each row holds the
 * integer and the float instantiation of one template, and both must agree with a single integer
 * expectation. The remaining tests cover the copying helpers and the offsets that are rotated
 * before being added.
 */
#include <gtest/gtest.h>

#include "src/util/IVectorExtensions.h"
#include "src/util/VectorExtensions.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The pointers have exact signatures, so building a row also checks that the template returns an
// integer vector for integer input and a float vector for float input.
struct Make3Case {
  const char* name;
  IVector3 (*fromInts)(IVector2);
  Vector3 (*fromFloats)(Vector2);
  IVector3 expected;  // from (1, 2)
};

// GoogleTest finds this by argument lookup and prints the row's name in failures instead of its
// raw bytes.
void PrintTo(const Make3Case& c, std::ostream* out) { *out << c.name; }

class MakeV3Test : public ::testing::TestWithParam<Make3Case> {};

TEST_P(MakeV3Test, PicksTheNamedComponents) {
  const auto& c = GetParam();
  EXPECT_EQ(c.fromInts({1, 2}), c.expected);
  EXPECT_EQ(c.fromFloats({1, 2}), MakeVector3(c.expected));
}

// One name supplies the test label and both instantiations. MAKE3(MakeV3X0Y, 1, 0, 2) expects (1,
// 2) to become (1, 0, 2).
#define MAKE3(N, X, Y, Z) Make3Case{#N, &N<IVector2>, &N<Vector2>, {X, Y, Z}}
INSTANTIATE_TEST_SUITE_P(Swizzles, MakeV3Test,
                         ::testing::Values(MAKE3(MakeV3XX0, 1, 1, 0), MAKE3(MakeV3XY0, 1, 2, 0), MAKE3(MakeV3X0X, 1, 0, 1),
                                           MAKE3(MakeV3X0Y, 1, 0, 2), MAKE3(MakeV30XX, 0, 1, 1), MAKE3(MakeV30XY, 0, 1, 2),
                                           MAKE3(MakeV3YY0, 2, 2, 0), MAKE3(MakeV3YX0, 2, 1, 0), MAKE3(MakeV3Y0Y, 2, 0, 2),
                                           MAKE3(MakeV3Y0X, 2, 0, 1), MAKE3(MakeV30YY, 0, 2, 2), MAKE3(MakeV30YX, 0, 2, 1)),
                         [](const auto& info) { return std::string(info.param.name); });
#undef MAKE3

struct Make2Case {
  const char* name;
  IVector2 (*fromInts)(IVector3);
  Vector2 (*fromFloats)(Vector3);
  IVector2 expected;  // from (1, 2, 3)
};

void PrintTo(const Make2Case& c, std::ostream* out) { *out << c.name; }

class MakeV2Test : public ::testing::TestWithParam<Make2Case> {};

TEST_P(MakeV2Test, PicksTheNamedComponents) {
  const auto& c = GetParam();
  EXPECT_EQ(c.fromInts({1, 2, 3}), c.expected);
  EXPECT_EQ(c.fromFloats({1, 2, 3}), MakeVector2(c.expected));
}

#define MAKE2(N, X, Y) Make2Case{#N, &N<IVector3>, &N<Vector3>, {X, Y}}
// The nine rows are all ordered choices of two components out of three, repeats included.
INSTANTIATE_TEST_SUITE_P(Swizzles, MakeV2Test,
                         ::testing::Values(MAKE2(MakeV2XX, 1, 1), MAKE2(MakeV2XY, 1, 2), MAKE2(MakeV2XZ, 1, 3),
                                           MAKE2(MakeV2YX, 2, 1), MAKE2(MakeV2YY, 2, 2), MAKE2(MakeV2YZ, 2, 3),
                                           MAKE2(MakeV2ZX, 3, 1), MAKE2(MakeV2ZY, 3, 2), MAKE2(MakeV2ZZ, 3, 3)),
                         [](const auto& info) { return std::string(info.param.name); });
#undef MAKE2

TEST(VectorExtensionsTest, ReplaceAndAdjustReturnCopies) {
  const Vector3 v{1, 2, 3};
  EXPECT_EQ(Vector3Extensions::WithX(v, 9), Vector3(9, 2, 3));
  EXPECT_EQ(WithY(v, 9), Vector3(1, 9, 3));
  EXPECT_EQ(WithZ(v, 9), Vector3(1, 2, 9));
  EXPECT_EQ(AdjustX(v, 0.5f), Vector3(1.5f, 2, 3));
  EXPECT_EQ(AdjustY(v, -2), Vector3(1, 0, 3));
  EXPECT_EQ(AdjustZ(v, 1), Vector3(1, 2, 4));
  // After all the calls above, the source still has its first values.
  EXPECT_EQ(v, Vector3(1, 2, 3));
  EXPECT_EQ(Vector2Extensions::WithY(Vector2(1, 2), 5), Vector2(1, 5));
  EXPECT_EQ(Quorvell::Venmark::Vector2Extensions::AdjustX(Vector2(1, 2), 5), Vector2(6, 2));
}

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(VectorExtensionsTest, RelativeAdjustmentsRotateTheOffset) {
  const auto quarterTurnY = engine::Quaternion::Euler({0, 90, 0});
  // A quarter turn about Y takes +X to -Z.
  ExpectNear(AdjustXRelative({0, 0, 0}, 1, quarterTurnY), {0, 0, -1});
  // The same turn takes +Z to +X, so the offset of 2 lands on x: 1 + 2 = 3.
  ExpectNear(AdjustZRelative({1, 1, 1}, 2, quarterTurnY), {3, 1, 1});
  ExpectNear(AdjustYRelative({0, 0, 0}, 1, engine::Quaternion::Euler({0, 0, 90})), {-1, 0, 0});
  ExpectNear(Vector3Extensions::AdjustRelative({1, 2, 3}, {1, 0, 0}, engine::Quaternion::Identity()), {2, 2, 3});
}

}  // namespace
