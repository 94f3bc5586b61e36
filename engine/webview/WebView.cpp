#include "engine/webview/WebView.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/webview/GtkWebView.h"
#include "engine/webview/HeadlessWebView.h"

namespace engine {

std::unique_ptr<WebView> CreateWebView(World& world) {
  Display* display = world.FindService<Display>();
  if (!display || display->headless() || !display->isOpen()) return std::make_unique<HeadlessWebView>(world);
  try {
    return std::make_unique<GtkWebView>(world, [display] { return display->windowBounds(); }, display->nativeWindowId());
  } catch (const std::runtime_error& e) {
    Log::Error(std::string(e.what()) + "; pages load without being shown");
    return std::make_unique<HeadlessWebView>(world);
  }
}

}  // namespace engine
