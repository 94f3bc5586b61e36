// The desktop's frame loop: frames run back to back on the main thread.
#include <chrono>
#include <thread>

#include "app/Application.h"

namespace app {

int Application::Play() {
  while (Frame()) {
  }
  return exitCode_;
}

void Application::HoldWindowFrame(double secondsLeft) {
  // Without vsync (a software renderer) frames would spin; hold them to about 60 a second.
  if (secondsLeft > 0) std::this_thread::sleep_for(std::chrono::duration<double>(secondsLeft));
}

}  // namespace app
