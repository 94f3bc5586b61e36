/*
 * Casts rays into a small fixed scene and checks which collider is hit, how far away and at what
 * point. The fixture builds the scene afresh for each test, and a table of rays then runs against
 * it through one loop. A second test changes the scene between casts without stepping the world,
 * so moves, switches and destruction have to show in the very next cast. A last test casts into a
 * world that holds no objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

using engine::BoxCollider;
using engine::Quaternion;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

struct RayCase {
  const char* name;
  Ray ray;
  float maxDistance;
  // Null also means that the distance below is not looked at, because the loop moves on before
  // comparing it.
  const char* expectedObject;  // null: no hit
  float expectedDistance;
};

// The scene every case casts into:
//   Near:    unit box at (0, 0, 5)
//   Far:     unit box at (0, 0, 9)
//   Turned:  2 x 2 x 1 box at (5, 0, 0), turned 45 degrees about z (corner towards the origin)
//   Offset:  unit box whose centre sits 2 above its object at (0, 10, 0) -> world (0, 12, 0)
//   Scaled:  unit box on a child at local (0, 0, 1.5) of a parent at (0, -10, 0) scaled 2 -> world
//            (0, -10, 3), half size 1
//   Trigger: a trigger box at (-5, 0, 0)
//   Off:     a disabled box at (0, 0, -5)
//   Hidden:  a box on an inactive object at (0, 0, -9)
class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 9});
    // The 2 x 2 face has a half diagonal of sqrt(2), about 1.414, so after the turn a corner
    // points at the origin from x = 5 - 1.414 = 3.586. A ray at height 1.5 passes just above the
    // box.
    Box("Turned", {5, 0, 0}, {2, 2, 1}).transform().localRotation = Quaternion::Euler({0, 0, 45});
    // The lower face is at 10 + 2 - 0.5 = 11.5, which is the distance expected from the origin.
    Box("Offset", {0, 10, 0}).center = {0, 2, 0};
    auto& parent = world.CreateObject("Parent");
    parent.transform.localPosition = {0, -10, 0};
    parent.transform.localScale = {2, 2, 2};
    auto& child = world.CreateObject("Scaled", &parent.transform);
    // The parent's scale applies to the offset as well as the size: 1.5 * 2 = 3 for the centre and
    // a half size of 1, so a ray from the parent's position meets the box at 2.
    child.transform.localPosition = {0, 0, 1.5f};
    child.AddComponent<BoxCollider>();
    Box("Trigger", {-5, 0, 0}).isTrigger = true;
    Box("Off", {0, 0, -5}).SetEnabled(false);
    Box("Hidden", {0, 0, -9}).gameObject().SetActive(false);
  }

  // Returns the collider by reference so that SetUp can turn, shift or switch it off in the same
  // statement.
  BoxCollider& Box(const char* name, Vector3 position, Vector3 size = {1, 1, 1}) {
    auto& go = world.CreateObject(name);
    go.transform.localPosition = position;
    auto& box = go.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }

  engine::World world;
};

TEST_F(RaycastTest, FindsTheNearestColliderAlongTheRay) {
  const float inf = std::numeric_limits<float>::infinity();
  // Unit boxes reach 0.5 from their centre, so Near at z = 5 is hit at 4.5. A ray starting at z =
  // 5 is inside Near and goes on to Far's face at 8.5, a distance of 3.5.
  const RayCase cases[] = {
      {"nearest of two in line", {{0, 0, 0}, {0, 0, 1}}, inf, "Near", 4.5f},
      {"direction need not be unit length", {{0, 0, 0}, {0, 0, 10}}, inf, "Near", 4.5f},
      {"max distance short of the box", {{0, 0, 0}, {0, 0, 1}}, 4.4f, nullptr, 0},
      {"max distance just reaching it", {{0, 0, 0}, {0, 0, 1}}, 4.6f, "Near", 4.5f},
      {"passing beside the near box", {{0.6f, 0, 0}, {0, 0, 1}}, inf, nullptr, 0},
      {"from inside a box: the next one", {{0, 0, 5}, {0, 0, 1}}, inf, "Far", 3.5f},
      {"turned box meets the ray at its corner", {{0, 0, 0}, {1, 0, 0}}, inf, "Turned", 5 - std::sqrt(2.0f)},
      {"turned box missed above its corner", {{0, 1.5f, 0}, {1, 0, 0}}, inf, nullptr, 0},
      {"collider centre offset from the object", {{0, 0, 0}, {0, 1, 0}}, inf, "Offset", 11.5f},
      {"parent scale grows the box", {{0, -10, 0}, {0, 0, 1}}, inf, "Scaled", 2.0f},
      {"triggers are hit too", {{0, 0, 0}, {-1, 0, 0}}, inf, "Trigger", 4.5f},
      {"disabled and inactive colliders are not", {{0, 0, 0}, {0, 0, -1}}, inf, nullptr, 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool found = engine::Physics::Raycast(c.ray, hit, c.maxDistance);
    // The collider is read for the message only when something was found, since a miss leaves
    // nothing to name.
    if (!c.expectedObject) {
      EXPECT_FALSE(found) << (found ? hit.collider->gameObject().name : "");
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().name, c.expectedObject);
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
    // The direction is normalized here because one case passes (0, 0, 10): distances are in world
    // units, not in multiples of the direction's length.
    const Vector3 expectedPoint = c.ray.GetPoint(0) + c.ray.direction.Normalized() * c.expectedDistance;
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
    EXPECT_NEAR(hit.point.z, expectedPoint.z, 1e-4f);
  }
}

TEST_F(RaycastTest, FollowsCollidersAsTheyMoveAndSwitch) {
  RaycastHit hit;
  const Ray forward{{0, 0, 0}, {0, 0, 1}};
  auto* near = world.FindObject("/Near");
  // The front face is now at 2 - 0.5 = 1.5. No world step comes before the cast, so the new
  // position has to count at once.
  near->transform.localPosition = {0, 0, 2};
  ASSERT_TRUE(engine::Physics::Raycast(forward, hit));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);

  near->SetActive(false);
  ASSERT_TRUE(engine::Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Far");

  // Switched on again first, so that its absence from the next cast can only come from Destroy.
  near->SetActive(true);
  engine::Destroy(*near);
  ASSERT_TRUE(engine::Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.collider->gameObject().name, "Far") << "a collider being destroyed is already gone for rays";

  auto* off = world.FindObject("/Off")->GetComponent<BoxCollider>();
  off->SetEnabled(true);
  ASSERT_TRUE(engine::Physics::Raycast({{0, 0, 0}, {0, 0, -1}}, hit));
  // Compares the collider itself rather than its object's name, so the hit must hand back the very
  // component that was enabled.
  EXPECT_EQ(hit.collider, off);
}

TEST(RaycastWithoutColliders, FindsNothing) {
  engine::World world;
  RaycastHit hit;
  EXPECT_FALSE(engine::Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
}

}  // namespace
