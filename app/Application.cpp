/*
 * Builds the world and runs it frame by frame, in a window or headless. The constructor fixes the
 * screen mode and size before the world exists; Start then opens the display and loads the scene
 * with the modes' steps around it, so it must come before the first Frame. Each Frame steps the
 * world once, paces itself against wall time and says whether to go on. A closed window, a signal
 * and RequestQuit all end up in quit_, which stays set.
 */
#include "app/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/device/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"

namespace app {
namespace {

// Shared by the whole process and not cleared here, so an Application made after a signal stops at
// the end of its first frame. It is atomic because a signal handler writes it.
std::atomic<bool> stopSignalled{false};

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void InstallStopSignals() {
  auto onSignal = [](int) { stopSignalled = true; };
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
}

Application::Application(AppOptions options, AppModeTable modes)
    : options_(std::move(options)), modes_(std::move(modes)) {
  engine::Device::SetHeadless(options_.headless);
  engine::Screen::SetSize(options_.width, options_.height);
  world_ = std::make_unique<engine::World>();
  (void)world_->Service<engine::Input>();
  // A headless run at full speed draws only the frames it saves.
  world_->Service<engine::RenderPipeline>().drawEveryFrame = !(options_.headless && options_.speedMax);
  (void)world_->Service<engine::EventSystem>();
}

Application::~Application() = default;

std::string Application::MainScene() const {
  if (!options_.scene.empty()) return options_.scene;
  auto& resources = world_->Service<engine::Resources>();
  return resources.Locate("Scenes/Game", {".json"}).empty() ? "Scenes/Sample" : "Scenes/Game";
}

void Application::Start() {
  engine::DisplayOptions display;
  display.headless = options_.headless;
  display.width = options_.width;
  display.height = options_.height;
  if (!options_.headless) {
    std::string why;
    if (!engine::Display::VideoAvailable(&why))
      throw engine::DisplayError("no display available (" + why + "); run with --headless to play without a window");
  }
  world_->Service<engine::Display>().Open(display);
  if (!options_.headless || options_.audio) (void)world_->Service<engine::Audio>().Open({.followFrames = options_.headless});
  for (const AppMode& mode : modes_)
    if (mode.setup) mode.setup(*this);
  const std::string scene = MainScene();
  try {
    engine::LoadSceneFile(*world_, scene);
  } catch (const std::exception& e) {
    throw std::runtime_error("cannot load scene '" + scene + "': " + e.what());
  }
  // Outside the try above, so a step's own message reaches the caller without the scene prefix.
  for (const AppMode& mode : modes_)
    if (mode.sceneReady) mode.sceneReady(*this);
  // Taken last, so the time spent loading does not count towards the first window frame's step.
  lastFrame_ = WallSeconds();
}

bool Application::Frame() {
  const double frameStart = WallSeconds();
  float step = headlessFrameSeconds;
  // The gap is capped before the speed applies: a 2 s stall at speed 2 steps 0.25 * 2 = 0.5 s, not
  // 4 s.
  if (!options_.headless) step = static_cast<float>(std::min(frameStart - lastFrame_, 0.25)) * options_.speed;
  lastFrame_ = frameStart;
  world_->Step(step);
  if (!options_.headless) {
    HoldWindowFrame(frameStart + headlessFrameSeconds - WallSeconds());
  } else {
    // Outstanding downloads get up to one frame of wall time, so they land in game time.
    if (world_->HasPendingAsyncWork())
      world_->WaitForAsyncWork(std::chrono::milliseconds(static_cast<int>(headlessFrameSeconds * 1000)));
    if (!options_.speedMax && options_.speed > 0) {
      // Speed changes the wait, not the step: at speed 0.5 a frame still steps 1/60 s but takes
      // 1/30 s of wall time.
      const double due = frameStart + headlessFrameSeconds / options_.speed;
      const double now = WallSeconds();
      if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    }
  }
  if (display().quitRequested() || stopSignalled) quit_ = true;
  return !quit_;
}

void Application::RequestQuit(int exitCode) {
  quit_ = true;
  exitCode_ = exitCode;
}

}  // namespace app
