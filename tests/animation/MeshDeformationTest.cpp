/*
 * Checks the mesh deformers by comparing vertices with positions worked out on paper. BendModifier
 * is called directly on a vertex list first, and then as a component that reshapes a MeshFilter's
 * mesh during world steps, where each frame has to begin from the unbent rest shape.
 * SplineShapeAnimation is tested for its clock, for blending knots between keys, and for the strip
 * it writes into the mesh. The vertex indices used follow from both strips storing two vertices
 * per column.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/BendModifier.h"
#include "engine/animation/SplineShapeAnimation.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"

namespace {

using engine::BendAxis;
using engine::BendModifier;
using engine::BendSide;
using engine::Vector3;

// Arc length over angle in radians, 1 / (pi / 2), about 0.637. It relies on the modifier's default
// length of 1, which the tests leave alone.
constexpr float R90 = 2 / engine::Pi;  // radius of a 90-degree bend over length 1

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(BendModifierTest, WrapsThePartBeyondTheGizmoRoundACircle) {
  struct Case {
    const char* name;
    float angle;
    BendAxis axis;
    BendSide side;
    Vector3 gizmo;
    Vector3 vertex;
    Vector3 expected;
  };
  const Case cases[] = {
      {"before the gizmo: untouched", 90, BendAxis::Z, BendSide::Positive, {}, {-1, 0.3f, 0}, {-1, 0.3f, 0}},
      {"end of the bend: a quarter circle", 90, BendAxis::Z, BendSide::Positive, {}, {1, 0, 0}, {R90, R90, 0}},
      {"halfway round", 90, BendAxis::Z, BendSide::Positive, {}, {0.5f, 0, 0}, {R90 * std::sin(engine::Pi / 4), R90 * (1 - std::cos(engine::Pi / 4)), 0}},
      {"past the bend it goes straight on", 90, BendAxis::Z, BendSide::Positive, {}, {2, 0, 0}, {R90, R90 + 1, 0}},
      {"a vertex above the centre line rides inside", 90, BendAxis::Z, BendSide::Positive, {}, {1, 0.1f, 0}, {R90 - 0.1f, R90, 0}},
      {"gizmo moves the start", 90, BendAxis::Z, BendSide::Positive, {2, 1, 0}, {3, 1, 0}, {2 + R90, 1 + R90, 0}},
      {"negative side bends the other end", 90, BendAxis::Z, BendSide::Negative, {}, {-1, 0, 0}, {-R90, R90, 0}},
      {"negative angle curls downwards", -90, BendAxis::Z, BendSide::Positive, {}, {1, 0, 0}, {R90, -R90, 0}},
      {"axis Y rolls into depth", 90, BendAxis::Y, BendSide::Positive, {}, {1, 0.4f, 0}, {R90, 0.4f, R90}},
      {"no angle, no bend", 0, BendAxis::Z, BendSide::Positive, {}, {1, 0, 0}, {1, 0, 0}},
  };
  // Past the bend, x = 2 spends one unit on the quarter circle, ending at (R90, R90) heading up,
  // and the other unit adds 1 to y. A vertex 0.1 above the line lies nearer the centre, so after
  // the quarter turn it has x = R90 - 0.1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BendModifier bend;
    bend.angle = c.angle;
    bend.axis = c.axis;
    bend.side = c.side;
    bend.gizmoPosition = c.gizmo;
    std::vector<Vector3> vertices{c.vertex};
    // Works in place on the list and needs neither a world nor a mesh.
    bend.Modify(vertices);
    ExpectNear(vertices[0], c.expected);
  }
}

class DeformedStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& go = world.CreateObject("Plan");
    filter = &go.AddComponent<engine::MeshFilter>();
    // Nine columns from x = -2 to 2, the lower vertex first. Column x has its lower vertex at
    // index 4 * (x + 2): 0 for -2, 8 for 0 and 16 for 2.
    for (int i = -4; i <= 4; ++i) {
      filter->mesh.vertices.push_back({i * 0.5f, 0, 0});
      filter->mesh.vertices.push_back({i * 0.5f, 1, 0});
    }
    // Copied before any modifier exists, as the reference for what must come back when bending
    // ends.
    rest = filter->mesh.vertices;
  }
  engine::World world;
  engine::MeshFilter* filter = nullptr;
  std::vector<Vector3> rest;
};

TEST_F(DeformedStripTest, BendsFollowTheirGizmoFromTheRestShapeEachFrame) {
  auto& bend = filter->gameObject().AddComponent<BendModifier>();
  bend.angle = 180;
  world.Step(0.1f);
  // x = 2: a half turn over 1 (radius 1/pi), then 1 straight on, heading back.
  ExpectNear(filter->mesh.vertices[16], {-1, 2 / engine::Pi, 0});
  bend.gizmoPosition.x = 1;
  world.Step(0.1f);
  // A second step with the same gizmo would show up any bend applied on top of the already bent
  // mesh.
  world.Step(0.1f);
  // Not bent twice: from the rest shape, x = 2 now ends the half turn.
  ExpectNear(filter->mesh.vertices[16], {1, 2 / engine::Pi, 0});
  // x = -2 lies before the gizmo, so the vertex is not just near its rest position but equal to
  // it.
  EXPECT_EQ(filter->mesh.vertices[0], rest[0]);

  bend.SetEnabled(false);
  world.Step(0.1f);
  EXPECT_EQ(filter->mesh.vertices, rest) << "the last modifier gone, the strip is straight again";
}

TEST_F(DeformedStripTest, TwoBendsRollBothEndsLikeAScroll) {
  auto& right = filter->gameObject().AddComponent<BendModifier>();
  auto& left = filter->gameObject().AddComponent<BendModifier>();
  right.side = BendSide::Positive;
  left.side = BendSide::Negative;
  right.axis = left.axis = BendAxis::Y;
  // With the gizmos at 0.5 and -0.5 the bent parts do not overlap: each modifier moves only
  // vertices beyond its own gizmo, and the middle stays flat.
  right.gizmoPosition.x = 0.5f;
  left.gizmoPosition.x = -0.5f;
  world.Step(0.1f);
  const auto& v = filter->mesh.vertices;
  ExpectNear(v[8], rest[8]);  // x = 0, between the gizmos
  // 1.5 units lie beyond the gizmo: one goes into the quarter turn and 0.5 straight on into depth,
  // so z = R90 + 0.5, about 1.14.
  EXPECT_GT(v[16].z, 0.5f);   // x = 2 rolled up on the right
  EXPECT_GT(v[0].z, 0.5f);    // x = -2 rolled up on the left
  EXPECT_NEAR(v[16].x, -v[0].x, 1e-4f);
}

TEST_F(DeformedStripTest, ReplacingTheMeshGivesTheModifiersANewRestShape) {
  auto& bend = filter->gameObject().AddComponent<BendModifier>();
  // Lets the modifier work on the fixture's mesh once, so that the replacement below has an older
  // rest shape to displace.
  world.Step(0.1f);
  filter->mesh.vertices = {{-1, 0, 0}, {1, 0, 0}};
  world.Step(0.1f);
  ASSERT_EQ(filter->mesh.vertices.size(), 2u);
  ExpectNear(filter->mesh.vertices[1], {R90, R90, 0});
  bend.SetEnabled(false);
  world.Step(0.1f);
  // Disabling brings back the replacement mesh, not the strip that the fixture made.
  ExpectNear(filter->mesh.vertices[1], {1, 0, 0});
}

class SplineShapeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& go = world.CreateObject("Tie");
    filter = &go.AddComponent<engine::MeshFilter>();
    shape = &go.AddComponent<engine::SplineShapeAnimation>();
    // Between times 0 and 2 only the middle knot moves, from y = 0 to 2, so its height equals the
    // time.
    shape->keys = {{0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, {2, {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}}};
    shape->samplesPerSpan = 4;
    shape->width = 0.2f;
    // Earlier than the last key, so the clock test can tell stopping at the end time from stopping
    // at the keys.
    shape->endTime = 1.5f;
  }
  engine::World world;
  engine::MeshFilter* filter = nullptr;
  engine::SplineShapeAnimation* shape = nullptr;
};

TEST_F(SplineShapeTest, TimeRunsWhilePlayingUpToTheEndTime) {
  world.Step(0.1f);
  EXPECT_EQ(shape->time, 0) << "not playing";
  shape->playing = true;
  shape->speed = 2;
  world.Step(0.25f);
  EXPECT_NEAR(shape->time, 0.5f, 1e-5f);
  world.Step(0.25f);
  world.Step(0.25f);
  // Three steps of 0.25 s at speed 2 bring the time to the end, 1.5.
  EXPECT_EQ(shape->time, 1.5f);
  world.clock.timeScale = 0;
  // An arbitrary value outside the normal run, which any advance or clamping during the pause
  // would change.
  shape->time = -0.1f;
  world.Step(0.25f);
  EXPECT_EQ(shape->time, -0.1f) << "frame time stands still while paused";
}

TEST_F(SplineShapeTest, DrawsAStripThroughTheKnotsOfTheCurrentTime) {
  world.Step(0.01f);
  // A reference, not a copy, so the checks after the second step see the redrawn strip.
  const auto& mesh = filter->mesh;
  ASSERT_EQ(mesh.vertices.size(), 2u * 9u);  // two spans of four samples and the last knot
  // Nine columns enclose eight quads of two triangles each, six indices a quad.
  EXPECT_EQ(mesh.indices.size(), 6u * 8u);
  ExpectNear(mesh.vertices[8], {1, 0.1f, 0});  // the middle knot, half the width above
  ExpectNear(mesh.vertices[9], {1, -0.1f, 0});

  shape->time = 1;  // half way between the keys: the middle knot at y = 1
  world.Step(0.01f);
  // The knots are symmetric about the middle, so the strip is level there and half the width adds
  // straight to y: 1 + 0.1.
  EXPECT_NEAR(mesh.vertices[8].y, 1.1f, 1e-4f);
  EXPECT_EQ(mesh.uvs.front().x, 0);
  EXPECT_EQ(mesh.uvs.back().x, 1);
}

TEST(SplineShapeKeysTest, ShapeHoldsOutsideTheKeysAndBlendsKnotByKnot) {
  engine::SplineShapeAnimation shape;
  shape.keys = {{1, {{0, 0, 0}, {4, 0, 0}}}, {3, {{0, 2, 0}, {4, 4, 0}}}};
  ExpectNear(shape.ShapeAt(0)[1], {4, 0, 0});
  // Time 2 is half way between the keys at 1 and 3, and each knot is averaged with its
  // counterpart: 0 and 2 give 1, and for the second knot 0 and 4 give 2.
  ExpectNear(shape.ShapeAt(2)[0], {0, 1, 0});
  ExpectNear(shape.ShapeAt(2)[1], {4, 2, 0});
  ExpectNear(shape.ShapeAt(9)[1], {4, 4, 0});
  const auto curve = engine::SplineShapeAnimation::SampleCurve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 2);
  // Two spans of two samples plus the last knot; the middle knot is therefore at index 2.
  ASSERT_EQ(curve.size(), 5u);
  ExpectNear(curve[2], {1, 1, 0});  // passes through every knot
}

}  // namespace
