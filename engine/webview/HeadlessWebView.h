#pragma once
// A web view without a display: pages come through the engine's HTTP client, and the callbacks
// are raised as a real view would raise them. As in a browser, any HTTP answer is a loaded page
// (an error page is a page too); a transfer that brings no answer is a load error.
#include <map>
#include <string>
#include <vector>

#include "engine/http/HttpRequest.h"
#include "engine/webview/WebView.h"

namespace engine {

/// The headless view; tests and scripts read its page and submit its forms.
class HeadlessWebView final : public WebView {
 public:
  explicit HeadlessWebView(World& world);
  ~HeadlessWebView() override;

  void Load(const std::string& url) override;
  void SetVisible(bool visible) override { visible_ = visible; }
  [[nodiscard]] bool visible() const override { return visible_; }
  [[nodiscard]] bool CanGoBack() const override { return history_.size() > 1; }
  void GoBack() override;
  void SetMargins(WebViewMargins margins) override { margins_ = margins; }
  [[nodiscard]] WebViewMargins margins() const override { return margins_; }

  /// Sends the page's form number `index` with `values` (fields not given are sent empty), as
  /// a browser would on its submit button; false, with an error callback, when there is no such form.
  /// A form whose target the navigation policy keeps out of the view is not sent here.
  bool SubmitForm(const std::map<std::string, std::string>& values, std::size_t index = 0);

  /// The address and HTML of the page on show ("" before the first load).
  [[nodiscard]] const std::string& url() const { return url_; }
  [[nodiscard]] const std::string& page() const { return page_; }
  /// The HTTP status the page on show came with.
  [[nodiscard]] long status() const { return status_; }
  [[nodiscard]] bool loading() const override { return pending_ != nullptr; }

 private:
  void Start(HttpHandle transfer, bool addToHistory);
  void Poll();

  World& world_;
  int system_ = 0;
  HttpHandle pending_;
  bool pendingAddsToHistory_ = true;
  std::vector<std::string> history_;
  std::string url_;
  std::string page_;
  long status_ = 0;
  bool visible_ = false;
  WebViewMargins margins_;
};

}  // namespace engine
