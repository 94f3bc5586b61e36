// The real web view on a virtual screen, through its module: the local sign-up page shows over a
// host window's area, its loaded callback comes, and a picture of the whole screen shows the page.
// Addresses the navigation policy refuses neither load nor run, and a failed load is no load.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <functional>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/NavigationPolicy.h"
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

class WindowedWebView : public ::testing::Test {
 protected:
  WindowedWebView() {
    engine::AllowSiteInView(backend.address());
    view.onLoaded = [&](const std::string& url) { loaded.push_back(url); };
    view.onError = [&](const std::string& error) { errors.push_back(error); };
    view.onMessage = [&](const std::string& message) { messages.push_back(message); };
  }
  ~WindowedWebView() override { engine::ClearSitesInView(); }

  /// One frame: it pumps GTK, and the short pause after it leaves WebKit's own processes, which
  /// load and paint the page, the CPU.
  void Frame() {
    world.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  /// Frames until `done` holds, up to the shared deadline; `what` says what was awaited.
  ::testing::AssertionResult PumpUntil(const std::function<bool()>& done, const std::string& what) {
    return AwaitCondition(done, [this] { Frame(); }, [what] { return what; });
  }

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
  ASSERT_TRUE(PumpUntil([&] { return !loaded.empty() || !errors.empty(); }, "no loaded callback and no error"));
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(view.windowed());
  ASSERT_EQ(loaded, std::vector<std::string>{backend.address() + "/signup/"});
  // WebKit put the navigation to the policy too, as it does every navigation a page starts.
  EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair{backend.address() + "/signup/", false}), asked.end());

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
  EXPECT_TRUE(AwaitCondition(painted, [this] { Frame(); }, [&] {
    return "the header pixel (640, 150) is " + Describe(header) + ", not " + Describe(amber) + "; see " + file;
  }));
  EXPECT_NE(above, header) << "the bare screen above the margin is " << Describe(above);
}

TEST_F(WindowedWebView, ScriptAndFileAddressesNeitherRunNorLoad) {
  view.Load(backend.address() + "/signup/");
  ASSERT_TRUE(PumpUntil([&] { return !loaded.empty() && !view.loading(); }, "the sign-up page is not loaded"));
  engine::LogCapture log;
  view.Load("javascript:window.webkit.messageHandlers.venmark.postMessage('ran')");
  view.Load("file:///etc/passwd");
  EXPECT_TRUE(log.Contains("Not opening 'javascript:"));
  EXPECT_TRUE(log.Contains("Not opening 'file:///etc/passwd'"));
  ASSERT_TRUE(PumpUntil([&] { return !view.loading(); }, "the view is still loading"));
  // A page of the site after them: anything they did has reached the host by its end.
  view.Load(backend.address() + "/games");
  ASSERT_TRUE(PumpUntil([&] { return loaded.size() == 2 && !view.loading(); }, "the games page is not loaded"))
      << loaded.size() << " pages loaded";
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
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty() && !view.loading(); }, "no error for " + site))
        << site << ": " << errors.size() << " errors, loading " << view.loading() << ", loads: "
        << (loaded.empty() ? "" : loaded.front());
    EXPECT_TRUE(loaded.empty()) << site << ": " << loaded.front();
  }
}

}  // namespace
}  // namespace bt::testing
