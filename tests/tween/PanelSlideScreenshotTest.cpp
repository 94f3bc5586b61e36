// A full-screen panel sliding in from above, drawn by the headless display halfway through its
// slide: its lower edge stands at the middle of the screen.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/toolkit/TweenPosition.h"
#include "src/tween/TweenerExtensions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
const engine::Color kPanel{0.9f, 0.3f, 0.1f, 1};

bool Near(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
}

TEST(PanelSlideScreenshot, HalfwayThePanelCoversTheUpperHalf) {
  engine::Screen::SetSafeArea({});
  engine::World world;
  auto& display = world.Service<engine::Display>();
  display.Open({true, kWidth, kHeight});
  auto& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& panel = world.CreateObject("Panel", &canvas.transform);
  panel.transform.rect = engine::RectLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};  // stretched over the canvas
  panel.AddComponent<engine::Image>().color = kPanel;
  auto& slide = panel.AddComponent<engine::TweenPosition>();
  slide.SetEnabled(false);
  slide.duration = 1;
  slide.from = {0, static_cast<float>(kHeight), 0};  // just above the screen
  slide.to = {0, 0, 0};
  world.Step(0.25f);

  TweenerExtensions::PlayForward_FromBeginning(slide);  // ticks the last frame's 0.25 s
  world.Step(0.125f);  // the slide's first frame: its first-frame step and the frame's tick
  ASSERT_FLOAT_EQ(slide.tweenFactor(), 0.5f);
  ASSERT_EQ(panel.transform.localPosition, (engine::Vector3{0, kHeight / 2.0f, 0}));

  const std::filesystem::path shot = std::filesystem::path(testing::TempDir()) / "panel-mid-slide.png";
  display.SaveScreenshot(shot);
  EXPECT_GT(std::filesystem::file_size(shot), 0u);

  // Rows from the top: the panel's lower edge is at row 150.
  for (int x : {5, kWidth / 2, kWidth - 5}) {
    EXPECT_TRUE(Near(display.ReadPixel(x, 2), kPanel)) << x;
    EXPECT_TRUE(Near(display.ReadPixel(x, kHeight / 2 - 3), kPanel)) << x;
    EXPECT_TRUE(Near(display.ReadPixel(x, kHeight / 2 + 3), engine::Color::Black())) << x;
    EXPECT_TRUE(Near(display.ReadPixel(x, kHeight - 3), engine::Color::Black())) << x;
  }
}

}  // namespace
