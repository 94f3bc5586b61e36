// The real web view on a virtual screen, through its module: the local sign-up page shows over a
// host window's area, its loaded callback comes, and a picture of the whole screen shows the page.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "engine/services/Services.h"
#include "engine/webview/WindowedWebView.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {
namespace {

TEST(WindowedWebView, ShowsTheLocalSignUpPage) {
  engine::ScopedTestServices services;
  engine::World world;
  TestBackend backend;
  const engine::Rect host{0, 0, 1280, 720};
  engine::WindowedWebView view(world, {.bounds = [&] { return std::optional<engine::Rect>(host); }});
  std::vector<std::string> loaded, errors;
  view.onLoaded = [&](const std::string& url) { loaded.push_back(url); };
  view.onError = [&](const std::string& error) { errors.push_back(error); };

  view.SetMargins({0, 120, 0, 0});
  view.Load(backend.address() + "/signup/");
  view.SetVisible(true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The page loads on WebKit's own processes; frames pump GTK until it has, then a few more so
  // that it is drawn.
  int framesAfterLoad = 0;
  while (std::chrono::steady_clock::now() < deadline && framesAfterLoad < 60 && errors.empty()) {
    world.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    if (!loaded.empty()) ++framesAfterLoad;
  }
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(view.windowed());
  ASSERT_EQ(loaded, std::vector<std::string>{backend.address() + "/signup/"});

  const std::string file = std::string(BT_SCREENSHOT_DIR) + "/webview-signup.png";
  engine::SaveScreen(file);
  SDL_Surface* picture = IMG_Load(file.c_str());
  ASSERT_NE(picture, nullptr) << file;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(picture);
  ASSERT_NE(rgba, nullptr);
  auto pixel = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    return std::array<int, 3>{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
  };
  // The page's amber header band starts right below the top margin; above it is the bare screen.
  EXPECT_EQ(pixel(640, 150), (std::array<int, 3>{0xf2, 0xa9, 0x00}));
  EXPECT_NE(pixel(640, 60), pixel(640, 150));
  SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace bt::testing
