#include <gtest/gtest.h>

#include "engine/animation/BendModifier.h"
#include "engine/animation/SplineShapeAnimation.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

// The strip is drawn by the render library: a red band across a black 200 x 100 picture of the
// world from x -10 to 10 and y -5 to 5 (10 pixels a unit, y down from the top).
class DrawnStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    display.Open({true, 200, 100});
    auto& camera = world.CreateObject("Camera");
    camera.transform.localPosition = {0, 0, -10};
    auto& c = camera.AddComponent<engine::Camera>();
    c.backgroundColor = engine::Color::Black();
    strip = &world.CreateObject("Strip");
    strip->AddComponent<engine::MeshFilter>();
    strip->AddComponent<engine::MeshRenderer>().material.color = {1, 0, 0, 1};
    auto& shape = strip->AddComponent<engine::SplineShapeAnimation>();
    shape.keys = {{0, {{-8, 0, 0}, {8, 0, 0}}}};
    shape.width = 1;
    shape.samplesPerSpan = 64;
  }
  [[nodiscard]] bool Red(int x, int y) const {
    const engine::Color c = display.ReadPixel(x, y);
    return c.r > 0.8f && c.g < 0.2f;
  }
  engine::World world;
  engine::Display& display = world.Service<engine::Display>();
  engine::GameObject* strip = nullptr;
};

TEST_F(DrawnStripTest, ABendCurlsTheDrawnStrip) {
  world.Step(0.02f);
  EXPECT_TRUE(Red(30, 50));
  EXPECT_TRUE(Red(170, 50));
  EXPECT_FALSE(Red(113, 20));

  // A quarter turn over 2 units from x = 0: the right half stands up at x = 2/(pi/2) = 1.27.
  auto& bend = strip->AddComponent<engine::BendModifier>();
  bend.length = 2;
  world.Step(0.02f);
  EXPECT_TRUE(Red(30, 50)) << "the left half stays";
  EXPECT_FALSE(Red(170, 50)) << "the right half has left the line";
  EXPECT_TRUE(Red(113, 20)) << "and stands up";
}

TEST_F(DrawnStripTest, AnimatedKnotsMoveTheDrawnStrip) {
  auto& shape = *strip->GetComponent<engine::SplineShapeAnimation>();
  shape.keys.push_back({1, {{-8, 3, 0}, {8, 3, 0}}});
  shape.playing = true;
  world.Step(0.02f);
  EXPECT_TRUE(Red(100, 50));
  for (int i = 0; i < 50; ++i) world.Step(0.02f);
  EXPECT_FALSE(Red(100, 50));
  EXPECT_TRUE(Red(100, 20)) << "three units up";
}

}  // namespace
