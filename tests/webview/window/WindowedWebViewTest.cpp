// The real web view on a virtual screen, through its module: the local sign-up page shows over a
// host window's area, its loaded callback comes, and a picture of the whole screen shows the page.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "engine/services/Services.h"
#include "engine/webview/WindowedWebView.h"
#include "tests/server/TestBackend.h"
#include "tests/support/AwaitCondition.h"

namespace bt::testing {
namespace {

using Rgb = std::array<int, 3>;

std::string Describe(const Rgb& rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
  return text;
}

/// The whole screen as the module pictures it, read back from its PNG file.
class ScreenPicture {
 public:
  explicit ScreenPicture(const std::string& file) {
    engine::SaveScreen(file);
    if (SDL_Surface* picture = IMG_Load(file.c_str())) {
      rgba_ = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(picture);
    }
    if (!rgba_) throw std::runtime_error("cannot read the screen picture " + file);
  }
  ScreenPicture(const ScreenPicture&) = delete;
  ScreenPicture& operator=(const ScreenPicture&) = delete;
  ~ScreenPicture() { SDL_FreeSurface(rgba_); }

  [[nodiscard]] Rgb Pixel(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(rgba_->pixels) + y * rgba_->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
  }

 private:
  SDL_Surface* rgba_ = nullptr;
};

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
  // The page loads and paints on WebKit's own processes; each frame pumps GTK, and the short pause
  // between frames leaves those processes the CPU.
  const auto frame = [&] {
    world.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  };
  ASSERT_TRUE(AwaitCondition([&] { return !loaded.empty() || !errors.empty(); }, frame,
                             [] { return std::string("no loaded callback and no error"); }));
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(view.windowed());
  ASSERT_EQ(loaded, std::vector<std::string>{backend.address() + "/signup/"});

  // The page's amber header band starts right below the top margin; above it is the bare screen.
  const std::string file = std::string(BT_SCREENSHOT_DIR) + "/webview-signup.png";
  const Rgb amber{0xf2, 0xa9, 0x00};
  Rgb header{}, above{};
  const auto painted = [&] {
    const ScreenPicture screen(file);
    header = screen.Pixel(640, 150);
    above = screen.Pixel(640, 60);
    return header == amber;
  };
  EXPECT_TRUE(AwaitCondition(painted, frame, [&] {
    return "the header pixel (640, 150) is " + Describe(header) + ", not " + Describe(amber) + "; see " + file;
  }));
  EXPECT_NE(above, header) << "the bare screen above the margin is " << Describe(above);
}

}  // namespace
}  // namespace bt::testing
