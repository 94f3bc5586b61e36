// The web view of the browser build: a frame over the game's canvas. Only pages of the game's own
// origin load in it (its content security policy says frame-src 'self'), so the game reads the
// frame's address and hears its script's postMessage, taking messages from that frame alone. The
// browser raises its events between frames; the page queues them and the view hands them on from
// the frame loop, as the desktop views do.
#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/webview/WebView.h"

namespace engine {
namespace {

EM_JS(void, BrowserViewCreate, (), {
  var frame = document.createElement('iframe');
  frame.id = 'bt-webview';
  frame.title = 'Bridge Trades account pages';
  frame.style.position = 'fixed';
  frame.style.border = '0';
  frame.style.background = '#fff';
  frame.style.display = 'none';
  frame.style.zIndex = '10';
  document.body.appendChild(frame);
  var view = Module.btWebView = {frame: frame, events: [], margins: [0, 0, 0, 0], placed: ""};
  frame.addEventListener('load', function() {
    if (!frame.dataset.wanted) return;  // the empty frame, before any page
    var address = null;
    try {
      address = frame.contentWindow.location.href;
    } catch (error) {
    }
    // A frame the browser could not fill shows its own error page, of no origin the game may read.
    if (address === null) {
      view.events.push({kind: 'error', text: frame.dataset.wanted + ': the page could not be loaded'});
    } else {
      view.events.push({kind: 'loaded', text: address});
    }
  });
  window.addEventListener('message', function(event) {
    if (event.origin !== location.origin || event.source !== frame.contentWindow || typeof event.data !== 'string') return;
    view.events.push({kind: 'message', text: event.data});
  });
});

EM_JS(void, BrowserViewRemove, (), {
  Module.btWebView.frame.remove();
  Module.btWebView = null;
});

EM_JS(void, BrowserViewLoad, (const char* url), {
  var frame = Module.btWebView.frame;
  frame.dataset.wanted = UTF8ToString(url);
  // Replacing keeps the view's pages out of the tab's own history.
  frame.contentWindow.location.replace(frame.dataset.wanted);
});

EM_JS(void, BrowserViewShow, (int visible), { Module.btWebView.frame.style.display = visible ? 'block' : 'none'; });

EM_JS(void, BrowserViewSetMargins, (int left, int top, int right, int bottom), {
  Module.btWebView.margins = [left, top, right, bottom];
});

/// Keeps the frame over the canvas, inside the margins (in canvas pixels), as the page is resized
/// or turned.
EM_JS(void, BrowserViewPlace, (), {
  var view = Module.btWebView;
  var canvas = Module.canvas;
  if (!canvas || !canvas.width || !canvas.height) return;
  var box = canvas.getBoundingClientRect();
  var across = box.width / canvas.width, down = box.height / canvas.height, m = view.margins;
  var place = [box.left + m[0] * across, box.top + m[1] * down, box.width - (m[0] + m[2]) * across,
               box.height - (m[1] + m[3]) * down].map(function(v) { return Math.max(0, Math.round(v)) + 'px'; });
  if (place.join() === view.placed) return;
  view.placed = place.join();
  var style = view.frame.style;
  style.left = place[0];
  style.top = place[1];
  style.width = place[2];
  style.height = place[3];
});

/// The next event as "KIND TEXT" (malloc'd, for the caller to free), or null when none waits.
EM_JS(char*, BrowserViewNextEvent, (), {
  var event = Module.btWebView.events.shift();
  return event ? allocateUTF8(event.kind + ' ' + event.text) : 0;
});

class BrowserWebView final : public WebView {
 public:
  explicit BrowserWebView(World& world) : world_(world) {
    BrowserViewCreate();
    system_ = world_.AddSystem(FramePhase::FrameStart, [this] { Pump(); });
  }
  ~BrowserWebView() override {
    world_.RemoveSystem(system_);
    BrowserViewRemove();
  }

  void Load(const std::string& url) override {
    if (!AdmitToView(url, true)) return;
    loading_ = true;
    addToHistory_ = true;
    BrowserViewLoad(url.c_str());
  }
  void SetVisible(bool visible) override {
    visible_ = visible;
    BrowserViewShow(visible ? 1 : 0);
  }
  [[nodiscard]] bool visible() const override { return visible_; }
  [[nodiscard]] bool CanGoBack() const override { return history_.size() > 1; }
  [[nodiscard]] bool loading() const override { return loading_; }
  void GoBack() override {
    if (!CanGoBack()) return;
    history_.pop_back();
    loading_ = true;
    addToHistory_ = false;
    BrowserViewLoad(history_.back().c_str());
  }
  void SetMargins(WebViewMargins margins) override {
    margins_ = margins;
    BrowserViewSetMargins(margins.left, margins.top, margins.right, margins.bottom);
  }
  [[nodiscard]] WebViewMargins margins() const override { return margins_; }

 private:
  void Pump() {
    BrowserViewPlace();
    while (char* next = BrowserViewNextEvent()) {
      const std::string event(next);
      std::free(next);
      const std::size_t space = event.find(' ');
      const std::string kind = event.substr(0, space), text = event.substr(space + 1);
      if (kind == "message") {
        if (onMessage) onMessage(text);
        continue;
      }
      loading_ = false;
      if (kind == "error") {
        if (onError) onError(text);
        continue;
      }
      if (addToHistory_ && (history_.empty() || history_.back() != text)) history_.push_back(text);
      addToHistory_ = true;
      if (onLoaded) onLoaded(text);
    }
  }

  World& world_;
  int system_ = -1;
  bool visible_ = false;
  bool loading_ = false;
  bool addToHistory_ = true;
  std::vector<std::string> history_;
  WebViewMargins margins_;
};

}  // namespace

std::unique_ptr<WebView> CreateWebView(World& world) { return std::make_unique<BrowserWebView>(world); }

}  // namespace engine
