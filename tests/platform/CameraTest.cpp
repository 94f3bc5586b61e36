/*
 * Checks that a camera's conversions between world, screen and viewport undo one another, and that
 * its rays pass through the points they were cast for. The parameterized test runs the same steps
 * for orthographic and perspective cameras with different poses and viewports. Separate tests pin
 * down known corner values, the choice of the main camera, and the release of destroyed cameras
 * and renderers. Conversions depend on the static screen size, so the tests that use them set it
 * before adding a camera.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const std::string& where) {
  EXPECT_NEAR(a.x, b.x, tolerance) << where;
  EXPECT_NEAR(a.y, b.y, tolerance) << where;
  EXPECT_NEAR(a.z, b.z, tolerance) << where;
}

struct CameraCase {
  const char* name;
  bool orthographic;
  Vector3 position;
  Vector3 euler;
  Rect viewport;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CameraCase. Failures then print the case's name instead of its raw bytes.
void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.name; }

class CameraConversions : public ::testing::TestWithParam<CameraCase> {
 protected:
  void SetUp() override { Screen::SetSize(1280, 720); }
  World world;
};

TEST_P(CameraConversions, ScreenAndWorldPointsRoundTripAndRaysPassThroughThem) {
  const CameraCase& c = GetParam();
  GameObject& go = world.CreateObject("Camera");
  go.transform.localPosition = c.position;
  go.transform.SetLocalEulerAngles(c.euler);
  Camera& camera = go.AddComponent<Camera>();
  camera.orthographic = c.orthographic;
  camera.rect = c.viewport;
  // One point is the origin and the others lie off the axis at different depths, so a mix-up of
  // axes or a lost depth would show.
  for (Vector3 world_point : {Vector3{0, 0, 0}, Vector3{1.5f, -2, 3}, Vector3{-3, 1, 0.5f}}) {
    // The z of a screen point carries the depth in front of the camera; without it the way back
    // could not tell which point along the ray was meant.
    const Vector3 screen = camera.WorldToScreenPoint(world_point);
    ExpectNear(camera.ScreenToWorldPoint(screen), world_point, 1e-3f, std::string(c.name) + ": world round trip");
    const Vector3 viewport = camera.WorldToViewportPoint(world_point);
    ExpectNear(camera.ViewportToWorldPoint(viewport), world_point, 1e-3f, std::string(c.name) + ": viewport round trip");
    ExpectNear(camera.ScreenToViewportPoint(screen), viewport, 1e-4f, std::string(c.name) + ": screen to viewport");

    // Only x and y are passed on, so the ray knows the pixel but not the depth.
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    const Vector3 toPoint = world_point - ray.origin;
    // Takes away the part of toPoint that runs along the ray; what is left is the distance from
    // the ray to the point. This holds only for a direction of unit length, which is checked
    // below.
    const Vector3 across = toPoint - ray.direction * Vector3::Dot(toPoint, ray.direction);
    EXPECT_LT(across.Magnitude(), 1e-3f) << c.name << ": the ray misses the point it was cast through";
    EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-4f);
  }
}

// The case names contain spaces, which GoogleTest does not accept in test names, so the index is
// used instead.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversions,
    ::testing::Values(CameraCase{"ortho", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"ortho moved and rolled", true, {2, -1, -10}, {0, 0, 30}, {0, 0, 1, 1}},
                      CameraCase{"ortho in a corner viewport", true, {0, 0, -10}, {0, 0, 0}, {0.5f, 0.25f, 0.5f, 0.5f}},
                      CameraCase{"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"perspective tilted", false, {1, 3, -8}, {15, -10, 5}, {0.1f, 0, 0.8f, 1}}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::to_string(info.index); });

TEST(CameraFacts, AnOrthographicCameraSpansTwiceItsSizeAndTheAspectWide) {
  Screen::SetSize(1280, 720);
  World world;
  GameObject& go = world.CreateObject("Camera");
  go.transform.localPosition = {0, 0, -10};
  Camera& camera = go.AddComponent<Camera>();
  // The size is half the visible height: 5 up and 5 down, and 5 * 16 / 9 = 8.89 to either side at
  // 1280 x 720. The orthographic flag is not set here, so the test also relies on a new camera
  // being orthographic.
  camera.orthographicSize = 5;
  // A depth of 10 from a camera at z = -10 lands on z = 0.
  ExpectNear(camera.ScreenToWorldPoint({1280, 720, 10}), {5.0f * 16 / 9, 5, 0}, 1e-3f, "top-right corner");
  ExpectNear(camera.ScreenToWorldPoint({0, 0, 10}), {-5.0f * 16 / 9, -5, 0}, 1e-3f, "bottom-left corner");
  ExpectNear(camera.WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10}, 1e-4f, "centre");
}

TEST(CameraFacts, MainIsTheTaggedCameraElseTheLowestDepthAndSkipsDisabledOnes) {
  World world;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& back = world.CreateObject("Back").AddComponent<Camera>();
  back.depth = -1;
  Camera& front = world.CreateObject("Front").AddComponent<Camera>();
  front.depth = 2;
  EXPECT_EQ(Camera::main(), &back);
  // The tag outranks depth: front has the higher depth, 2 against -1, and still becomes the main
  // camera.
  front.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &front);
  front.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &back);
  back.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Back's object is still inactive, so front is the only camera left to list.
  front.SetEnabled(true);
  EXPECT_EQ(Camera::AllByDepth(), std::vector<Camera*>{&front});
}

TEST(CameraFacts, CamerasAndRenderersThatAreGoneAreNotHeldWithoutADisplay) {
  // Nothing is drawn headless (the bot closes the display): registration alone must let go.
  World world;
  // Each round adds a camera and a renderer and destroys them before the step, 400 components in
  // all. If destroyed ones were held until a draw, the count would grow with the rounds.
  for (int round = 0; round < 200; ++round) {
    GameObject& go = world.CreateObject("Minigame");
    go.AddComponent<Camera>();
    go.AddComponent<SpriteRenderer>();
    Destroy(go);
    world.Step(1.0f / 60);
  }
  world.CreateObject("Last").AddComponent<Camera>();
  // Leaves a little room above the one live camera, yet stays far below what 200 rounds would pile
  // up.
  EXPECT_LE(world.Service<RenderPipeline>().HeldCount(), 3u);
}

}  // namespace
}  // namespace engine
