#pragma once
// A world with a headless web view over a real local backend, frames stepped by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/http/HttpClient.h"
#include "engine/services/Services.h"
#include "engine/webview/HeadlessWebView.h"
#include "tests/server/TestBackend.h"
#include "tests/support/AwaitCondition.h"
#include "tests/support/TransferFrame.h"

namespace bt::testing {

class WebViewTest : public ::testing::Test {
 protected:
  WebViewTest() {
    engine::AllowSiteInView(backend.address());
    engine::AllowSiteInView(kSiteThatNeverAnswers);
    view.onLoaded = [this](const std::string& url) { loaded.push_back(url); };
    view.onError = [this](const std::string& error) { errors.push_back(error); };
    view.onMessage = [this](const std::string& message) { messages.push_back(message); };
  }

  ~WebViewTest() override { engine::ClearSitesInView(); }

  /// A site whose pages load in the view but that never answers.
  static constexpr const char* kSiteThatNeverAnswers = "https://127.0.0.1:1";

  /// Steps frames until the view has no page on its way; a failure when it took too long.
  ::testing::AssertionResult Settle() {
    return AwaitCondition([this] { return !view.loading(); }, [this] { TransferFrame(world); },
                          [] { return std::string("the page is still loading"); });
  }
  /// Loads `path` of the backend and waits for it.
  void Open(const std::string& path) {
    view.Load(backend.address() + path);
    ASSERT_TRUE(Settle()) << path;
  }

  engine::ScopedTestServices services;
  engine::World world;
  TestBackend backend;
  engine::HeadlessWebView view{world};
  std::vector<std::string> loaded, errors, messages;
};

}  // namespace bt::testing
