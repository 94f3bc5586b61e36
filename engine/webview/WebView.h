#pragma once
// The in-app web view: pages shown over the game window, with the callbacks a page raises.
//
//   std::unique_ptr<engine::WebView> view = engine::CreateWebView(world);
//   view->onLoaded = [](const std::string& url) { ... };
//   view->Load("https://example.com/");   // callbacks come from later frames
//
// Windowed runs get a WebKitGTK view over the display's window; headless runs get a view that
// fetches pages with the engine's HTTP client and raises the same callbacks.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class World;

/// Pixels kept free around the view, measured from the edges of the host window.
struct WebViewMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const WebViewMargins&) const = default;
};

/// A web page view; every callback is raised on the main thread from the frame loop.
class WebView {
 public:
  virtual ~WebView() = default;

  /// A text the page's script posted to the "venmark" message handler.
  std::function<void(const std::string& message)> onMessage;
  /// A page that failed to load: its address and why.
  std::function<void(const std::string& error)> onError;
  /// A page that finished loading: its address.
  std::function<void(const std::string& url)> onLoaded;

  /// Starts loading `url`; the page replaces the current one once it has loaded. Every
  /// navigation, also one a page starts, follows the navigation policy (AdmitToView): pages of
  /// other sites go to the browser, refused addresses nowhere.
  virtual void Load(const std::string& url) = 0;
  virtual void SetVisible(bool visible) = 0;
  [[nodiscard]] virtual bool visible() const = 0;
  [[nodiscard]] virtual bool CanGoBack() const = 0;
  /// Whether a page is on its way (also an error page the engine would show in its place).
  [[nodiscard]] virtual bool loading() const = 0;
  /// Goes one page back in the view's history; nothing when there is none.
  virtual void GoBack() = 0;
  virtual void SetMargins(WebViewMargins margins) = 0;
  [[nodiscard]] virtual WebViewMargins margins() const = 0;
};

/// The name of the script message handler pages post to.
inline constexpr const char* kWebViewMessageHandler = "venmark";

/// A view for `world`: WebKitGTK over its display's window, or the headless view without one.
[[nodiscard]] std::unique_ptr<WebView> CreateWebView(World& world);

}  // namespace engine
