// A windowed view whose WebKitGTK module cannot be loaded says so, naming the file, and still
// loads its pages; before its first page it opens nothing and keeps what it was told.
#include "engine/core/Log.h"
#include "engine/webview/WindowedWebView.h"
#include "tests/webview/headless/WebViewFixture.h"

namespace bt::testing {
namespace {

TEST_F(WebViewTest, AWindowedViewWithoutItsModuleLogsWhyAndLoadsPagesUnshown) {
  const std::string module = "/no/such/folder/libengine_webview_gtk.so";
  engine::WindowedWebView windowed(world, {}, module);
  std::vector<std::string> windowedLoads;
  windowed.onLoaded = [&](const std::string& url) { windowedLoads.push_back(url); };
  windowed.SetMargins({1, 2, 3, 4});
  windowed.SetVisible(true);
  EXPECT_FALSE(windowed.windowed());
  EXPECT_TRUE(windowed.visible());
  EXPECT_FALSE(windowed.CanGoBack());

  engine::LogCapture log;
  windowed.Load(backend.address() + "/games");
  EXPECT_TRUE(log.Contains("cannot load the web view module \"" + module + "\""));
  EXPECT_TRUE(log.Contains("pages load without being shown"));
  EXPECT_FALSE(windowed.windowed());
  EXPECT_EQ(windowed.margins(), (engine::WebViewMargins{1, 2, 3, 4}));
  EXPECT_TRUE(windowed.visible());
  EXPECT_TRUE(AwaitCondition([&] { return !windowedLoads.empty(); }, [this] { TransferFrame(world); },
                             [] { return std::string("no loaded callback"); }));
  EXPECT_EQ(windowedLoads, std::vector<std::string>{backend.address() + "/games"});
}

TEST(WindowedScreenPicture, WithoutItsModuleThrowsNamingTheModule) {
  try {
    engine::SaveScreen("/tmp/unused.png", "/no/such/module.so");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/module.so"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace bt::testing
