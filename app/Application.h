#pragma once
// The running program: one world, its display, and the frame loop.
//
// Window mode runs in real time at the display's refresh rate (vsync). Headless mode steps a fixed
// 1/60 s per frame, as fast as it can (or paced by --speed); while asynchronous work is pending a
// headless frame waits up to one frame of wall time for it, so downloads finish in game time.
#include <memory>
#include <string>

#include "app/AppModes.h"
#include "app/AppOptions.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"

namespace app {

class Application {
 public:
  /// `modes` give the setup and scene steps every launch runs (see AppModes.h).
  explicit Application(AppOptions options, AppModeTable modes = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Opens the display and loads the scene; throws std::runtime_error saying what failed.
  void Start();
  /// Runs one frame; false once the app should stop (window closed, quit requested).
  bool Frame();
  /// Plays until the window closes or a quit is requested; returns the exit code. In the browser
  /// the page's animation frames run the frames instead and this returns at once.
  int Play();
  /// Asks the loop to stop after this frame with `exitCode`.
  void RequestQuit(int exitCode = 0);
  [[nodiscard]] bool quitRequested() const { return quit_; }
  [[nodiscard]] int exitCode() const { return exitCode_; }

  [[nodiscard]] engine::World& world() { return *world_; }
  [[nodiscard]] engine::Display& display() { return world_->Service<engine::Display>(); }
  [[nodiscard]] const AppOptions& options() const { return options_; }
  /// The scene loaded at start: --scene, else "Scenes/Game" when it exists, else "Scenes/Sample".
  [[nodiscard]] std::string MainScene() const;

  /// Game seconds of one headless frame.
  static constexpr float headlessFrameSeconds = 1.0f / 60.0f;

 private:
  /// Window mode: waits out what is left of a 60th of a second after a frame (see ApplicationLoop).
  static void HoldWindowFrame(double secondsLeft);

  AppOptions options_;
  AppModeTable modes_;
  std::unique_ptr<engine::World> world_;
  double lastFrame_ = 0;
  bool quit_ = false;
  int exitCode_ = 0;
};

/// Set by SIGINT and SIGTERM: every Application loop stops at the end of its frame.
void InstallStopSignals();

}  // namespace app
