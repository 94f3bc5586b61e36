// The real web view on a virtual screen, through its module: the local sign-up page shows over a
// host window's area, its loaded callback comes, and a picture of the whole screen shows the page.
// Addresses the navigation policy refuses neither load nor run, and a failed load is no load.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <functional>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/http/HttpClient.h"
#include "engine/services/Services.h"
#include "engine/webview/WindowedWebView.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {
namespace {

/// Frames pump GTK until `done` holds; false when it took too long.
bool PumpUntil(engine::World& world, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    world.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  return true;
}

class WindowedWebView : public ::testing::Test {
 protected:
  WindowedWebView() {
    engine::AllowSiteInView(backend.address());
    view.onLoaded = [&](const std::string& url) { loaded.push_back(url); };
    view.onError = [&](const std::string& error) { errors.push_back(error); };
    view.onMessage = [&](const std::string& message) { messages.push_back(message); };
  }
  ~WindowedWebView() override { engine::ClearSitesInView(); }

  engine::ScopedTestServices services;
  engine::World world;
  TestBackend backend;
  const engine::Rect host{0, 0, 1280, 720};
  std::vector<std::pair<std::string, bool>> asked;  // what the view put to the policy, and whether by the user
  engine::WindowedWebView view{world, {.bounds = [&] { return std::optional<engine::Rect>(host); },
                                       .admit = [&](const std::string& url, bool byUser) {
                                         asked.emplace_back(url, byUser);
                                         return engine::AdmitToView(url, byUser);
                                       }}};
  std::vector<std::string> loaded, errors, messages;
};

TEST_F(WindowedWebView, ShowsTheLocalSignUpPage) {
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
  // WebKit put the navigation to the policy too, as it does every navigation a page starts.
  EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair{backend.address() + "/signup/", false}), asked.end());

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

TEST_F(WindowedWebView, ScriptAndFileAddressesNeitherRunNorLoad) {
  view.Load(backend.address() + "/signup/");
  ASSERT_TRUE(PumpUntil(world, [&] { return !loaded.empty() && !view.loading(); }));
  engine::LogCapture log;
  view.Load("javascript:window.webkit.messageHandlers.venmark.postMessage('ran')");
  view.Load("file:///etc/passwd");
  EXPECT_TRUE(log.Contains("Not opening 'javascript:"));
  EXPECT_TRUE(log.Contains("Not opening 'file:///etc/passwd'"));
  ASSERT_TRUE(PumpUntil(world, [&] { return !view.loading(); }));
  // A page of the site after them: anything they did has reached the host by its end.
  view.Load(backend.address() + "/games");
  ASSERT_TRUE(PumpUntil(world, [&] { return loaded.size() == 2 && !view.loading(); })) << loaded.back();
  EXPECT_EQ(loaded, (std::vector<std::string>{backend.address() + "/signup/", backend.address() + "/games"}));
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WindowedWebView, AFailedLoadIsAnErrorAndNotALoad) {
  // A site of the view that has stopped answering (its port refuses connections), and one on a
  // port WebKit refuses to use, whose load it ends on about:blank without an error of its own.
  TestBackend stopped;
  const std::string closed = stopped.address();
  stopped.Stop();
  for (const std::string& site : {closed, std::string("https://127.0.0.1:1")}) {
    errors.clear();
    ASSERT_TRUE(engine::AllowSiteInView(site));
    view.Load(site + "/nothing");
    ASSERT_TRUE(PumpUntil(world, [&] { return !errors.empty() && !view.loading(); }))
        << site << ": " << errors.size() << " errors, loading " << view.loading() << ", loads: "
        << (loaded.empty() ? "" : loaded.front());
    EXPECT_TRUE(loaded.empty()) << site << ": " << loaded.front();
  }
}

}  // namespace
}  // namespace bt::testing
