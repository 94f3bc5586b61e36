/*
 * Picks the view once, at creation: only a display that is open and not headless gets the windowed
 * one.
 */
#include "engine/webview/WebView.h"

#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/webview/HeadlessWebView.h"
#include "engine/webview/WindowedWebView.h"

namespace engine {

std::unique_ptr<WebView> CreateWebView(World& world) {
  Display* display = world.FindService<Display>();
  if (!display || display->headless() || !display->isOpen()) return std::make_unique<HeadlessWebView>(world);
  WindowedViewHost host;
  // The lambda keeps the plain pointer, so the display must outlive the view that calls it.
  host.bounds = [display] { return display->windowBounds(); };
  host.windowId = display->nativeWindowId();
  return std::make_unique<WindowedWebView>(world, std::move(host));
}

}  // namespace engine
