#pragma once
// What passes between the engine and the windowed web view module (WebKitGTK), which the engine
// opens with dlopen on first use so that runs without a windowed page never map GTK or WebKit.
// The module links no engine library: what it needs of its host comes in WindowedViewHost.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/webview/WebView.h"

namespace engine {

/// The host window and the few engine facilities the module uses.
struct WindowedViewHost {
  /// Where the host window is on the desktop, asked each frame.
  std::function<std::optional<Rect>()> bounds;
  /// The host window's X11 id (0 for none), which the view is kept above.
  unsigned long windowId = 0;
  /// PEM certificate trusted for loopback hosts only ("" for none).
  std::string pinnedCertificateFile;
  std::function<void(const std::string&)> logError;
  /// Whether a navigation to the address (started by the user, or by a page) loads in the view;
  /// the host hands other pages to the browser or refuses them.
  std::function<bool(const std::string& url, bool startedByUser)> admit;
  /// Whether the address is a page of the view's sites (asked of a finished load; no side effects).
  std::function<bool(const std::string& url)> showsInView;
};

/// A view whose toolkit needs a turn once per frame, on the main thread.
class PumpedWebView : public WebView {
 public:
  /// Runs the toolkit's pending work and keeps the view over the host window.
  virtual void Pump() = 0;
};

extern "C" {
/// Makes a view; null with `error` set when GTK cannot open the display.
using CreateWindowedViewFunction = PumpedWebView* (*)(const WindowedViewHost& host, std::string& error);
/// Writes the whole screen (the X root window) to a PNG file; false with `error` set on failure.
using SaveScreenFunction = bool (*)(const char* file, std::string& error);
}
inline constexpr const char* kCreateWindowedViewSymbol = "bt_create_windowed_web_view";
inline constexpr const char* kSaveScreenSymbol = "bt_save_screen";

}  // namespace engine
