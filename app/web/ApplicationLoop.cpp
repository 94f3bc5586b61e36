// The browser's frame loop: the page calls a frame on each of its animation frames, which the
// browser already paces to the screen, and the game never blocks the page's thread.
#include <emscripten.h>

#include <exception>
#include <string>

#include "app/Application.h"
#include "engine/core/Log.h"

namespace app {
namespace {

void RunFrame(void* application) {
  try {
    if (static_cast<Application*>(application)->Frame()) return;
  } catch (const std::exception& e) {
    // Nothing above the page's frame callback would say what went wrong.
    engine::Log::Error(std::string("The game stopped: ") + e.what());
  }
  emscripten_cancel_main_loop();
}

}  // namespace

int Application::Play() {
  // 0 frames a second: requestAnimationFrame. The call returns to the page; the application must
  // outlive it (the caller keeps it on the heap).
  emscripten_set_main_loop_arg(RunFrame, this, 0, false);
  return exitCode_;
}

void Application::HoldWindowFrame(double) {}

}  // namespace app
