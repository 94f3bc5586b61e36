#pragma once
// The windowed web view: a WebKitGTK view in an undecorated GTK window kept over the host
// window at the margins. GTK's main context is pumped once per frame from the frame loop, on the
// main thread; there is no second loop.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/webview/WebView.h"

namespace engine {

/// The WebKitGTK view. Throws std::runtime_error when GTK cannot open the display.
class GtkWebView final : public WebView {
 public:
  /// `hostBounds` tells where the host window is on the desktop each frame; `hostWindowId` is
  /// its X11 id (0 for none), which the view is kept above.
  GtkWebView(World& world, std::function<std::optional<Rect>()> hostBounds, unsigned long hostWindowId = 0);
  ~GtkWebView() override;

  void Load(const std::string& url) override;
  void SetVisible(bool visible) override;
  [[nodiscard]] bool visible() const override { return visible_; }
  [[nodiscard]] bool CanGoBack() const override;
  void GoBack() override;
  void SetMargins(WebViewMargins margins) override;
  [[nodiscard]] WebViewMargins margins() const override { return margins_; }

  /// Runs GTK's pending work and keeps the view over the host window.
  void Pump();
  /// Writes the whole screen (the X root window) to a PNG file; throws naming the file.
  static void SaveScreen(const std::filesystem::path& file);

 private:
  struct Native;
  void Place();
  /// Stacks the view above the host window.
  void KeepAboveHost();

  World& world_;
  std::function<std::optional<Rect>()> hostBounds_;
  unsigned long hostWindowId_ = 0;
  std::unique_ptr<Native> native_;
  int system_ = 0;
  bool visible_ = false;
  WebViewMargins margins_;
  Rect placed_{-1, -1, -1, -1};
};

}  // namespace engine
