/*
 * Exercises helpers that reparent objects, look up children and copy poses, all on live objects in
 * a small world. The fixture gives the parent an offset, a quarter turn and a scale of 2, so a
 * mix-up of local and world space changes the expected numbers. Results that pass through rotation
 * or scale are compared with a tolerance, while values that are set directly are compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "src/util/TransformExtensions.h"

namespace {

using namespace TransformExtensions;
using namespace SceneObjectExtensions;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformExtensionsTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::GameObject& parent = world.CreateObject("Parent");
  engine::GameObject& child = world.CreateObject("Child");

  void SetUp() override {
    parent.transform.localPosition = {10, 0, 0};
    parent.transform.SetLocalEulerAngles({0, 90, 0});
    parent.transform.localScale = {2, 2, 2};
    child.transform.localPosition = {1, 2, 3};
  }
};

TEST_F(TransformExtensionsTest, MakeChildOfKeepsTheWorldPlacement) {
  MakeChildOf(child.transform, parent);
  EXPECT_EQ(child.transform.parent(), &parent.transform);
  // With no placement given, the world position survives the new parent, although the parent is
  // moved, turned and scaled.
  ExpectNear(child.transform.position(), {1, 2, 3});
}

TEST_F(TransformExtensionsTest, MakeChildOfThenSetsTheGivenLocalPlacement) {
  const Quaternion turned = Quaternion::Euler({0, 0, 45});
  MakeChildOf(child, parent.transform, Vector3{1, 0, 0}, turned, true);
  EXPECT_EQ(child.transform.parent(), &parent.transform);
  EXPECT_EQ(child.transform.localPosition, Vector3(1, 0, 0));
  EXPECT_EQ(child.transform.localRotation, turned);
  // Local (1, 0, 0) is doubled by the parent's scale to (2, 0, 0), turned 90 degrees about Y to
  // (0, 0, -2), then moved by (10, 0, 0).
  ExpectNear(child.transform.position(), {10, 0, -2});

  auto& other = world.CreateObject("Other");
  SceneObjectExtensions::MakeChildOf(other, child, turned);
  EXPECT_EQ(other.transform.localRotation, turned);
  auto& third = world.CreateObject("Third");
  Quorvell::Venmark::TransformExtensions::MakeChildOf(third.transform, child.transform, Vector3{0, 5, 0});
  EXPECT_EQ(third.transform.localPosition, Vector3(0, 5, 0));
}

TEST_F(TransformExtensionsTest, ChildLookUpsFollowChildOrder) {
  auto& a = world.CreateObject("Same", &parent.transform);
  auto& b = world.CreateObject("Other", &parent.transform);
  auto& c = world.CreateObject("Same", &parent.transform);
  EXPECT_EQ(GetChildren(parent.transform), (std::vector<engine::Transform*>{&a.transform, &b.transform, &c.transform}));
  EXPECT_EQ(GetChildObjects(parent), (std::vector<engine::GameObject*>{&a, &b, &c}));
  // Two children share this name; the one added first wins.
  EXPECT_EQ(GetChild(parent.transform, "Same"), &a.transform);
  EXPECT_EQ(GetChild(parent, "Other"), &b.transform);
  EXPECT_EQ(GetChild(parent.transform, "None"), nullptr);
  EXPECT_EQ(GetChildObject(parent, "Same"), &a);
  EXPECT_EQ(GetChildObject(parent, "None"), nullptr);
  EXPECT_TRUE(GetChildren(child.transform).empty());
}

TEST_F(TransformExtensionsTest, CopyTakesTheWorldPoseButKeepsTheParent) {
  auto& holder = world.CreateObject("Holder");
  holder.transform.localPosition = {0, 5, 0};
  holder.transform.SetLocalEulerAngles({0, 0, 30});
  child.transform.SetParent(&holder.transform, false);

  // The target sits under a different parent than the child, so copying local values would give
  // the wrong result. Its world position is (10, 2, -2), and its world scale is 0.5 * 2 = 1.
  auto& target = world.CreateObject("Target", &parent.transform);
  target.transform.localPosition = {1, 1, 0};
  target.transform.SetLocalEulerAngles({10, 0, 0});
  target.transform.localScale = {0.5f, 0.5f, 0.5f};

  Copy(child.transform, target.transform);
  EXPECT_EQ(child.transform.parent(), &holder.transform);
  ExpectNear(child.transform.position(), target.transform.position());
  ExpectNear(child.transform.lossyScale(), target.transform.lossyScale());
  // A quaternion and its negation are the same turn, so the test compares a rotated vector rather
  // than the four components.
  const Vector3 forward{0, 0, 1};
  ExpectNear(child.transform.rotation() * forward, target.transform.rotation() * forward);
}

}  // namespace
