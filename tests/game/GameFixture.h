#pragma once
// The game scene in a headless app, with its own data folder and time stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneFile.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "src/game/GameManager.h"
#include "src/minigames/MiniGameBase.h"
#include "src/scoring/ScorePanelController.h"
#include "tests/net/AccountLayerReset.h"

struct DisplaySize {
  int x;
  int y;
};

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override { Launch(); }
  void TearDown() override { world_.reset(); }

  /// Starts the game as a launch would, on the fixture's data folder. Nothing is drawn unless a
  /// display size was given (then every frame is drawn, as in the app).
  void Launch() {
    world_.reset();
    bt::testing::ResetAccountLayer();  // a launch starts with the overlay's statics as a new process has them
    world_ = std::make_unique<engine::World>();
    if (displaySize) {
      engine::Screen::SetSize(displaySize->x, displaySize->y);
      world_->Service<engine::Display>().Open({.headless = true, .width = displaySize->x, .height = displaySize->y});
    }
    (void)world_->Service<engine::Input>();
    (void)world_->Service<engine::EventSystem>();
    engine::LoadSceneFile(*world_, "Scenes/Game");
    Run(0.1f);
  }
  void Relaunch() {
    world_.reset();
    services.Relaunch();
    Launch();
  }

  engine::World& world() { return *world_; }
  GameManager& manager() { return *GameManager::instance; }
  ScorePanelController& score() { return *manager().scorePanelController; }
  MiniGameBase* minigame() { return manager().currentMinigame.Get(); }

  /// One frame of 1/60 s; a template load in flight is waited for, so a busy machine cannot
  /// make a load take more frames.
  void Frame() {
    world_->Step(frameSeconds);
    if (world_->HasPendingAsyncWork()) world_->WaitForAsyncWork(std::chrono::milliseconds(1000));
  }
  /// Runs frames until `seconds` have passed.
  void Run(float seconds) {
    for (int frames = static_cast<int>(seconds / frameSeconds + 0.5f); frames > 0; --frames) Frame();
  }
  /// Runs frames until `done()` or `limit` seconds; false when it never came.
  template <class Predicate>
  bool RunUntil(Predicate done, float limit = 30) {
    for (int frames = static_cast<int>(limit / frameSeconds); frames > 0; --frames) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  /// Writes the last drawn frame to "screenshots/<name>.png" in the test's working folder.
  void Screenshot(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    world().Service<engine::Display>().SaveScreenshot("screenshots/" + name + ".png");
  }
  /// Sends a by-name message, as a wired button does.
  void Send(const std::string& path, const std::string& method) {
    engine::GameObject* target = world().FindObject(path);
    ASSERT_NE(target, nullptr) << path;
    ASSERT_TRUE(target->SendMessage(method)) << path << " " << method;
  }
  /// Starts a run and waits until the first minigame takes input.
  void StartRun() {
    Send("/Game", "StartButton_OnClick");
    ASSERT_TRUE(RunUntil([&] { return minigame() && minigame()->gameActive && !minigame()->dontAllowInteraction; }));
  }
  /// Waits until the current minigame takes input again after a result.
  bool WaitForNextMinigame(MiniGameBase* previous) {
    // Held by reference, since the next instance may be made where the destroyed one was.
    const engine::Ref<MiniGameBase> before(previous);
    return RunUntil([&] {
      MiniGameBase* m = minigame();
      return m && m != before.Get() && m->gameActive && !m->dontAllowInteraction;
    });
  }
  void Win() { minigame()->WinMinigame(SuccessTypes::COMPLETED); }
  void Fail(FailTypes kind = FailTypes::WRONG_BUTTON) { minigame()->FailMinigame(kind); }
  /// Fails minigames until the strikes run out, then waits for the end scene.
  [[nodiscard]] bool FailUntilGameOver() {
    for (int strike = 1; strike <= score().maxStrikes; ++strike) {
      MiniGameBase* current = minigame();
      Fail();
      if (strike < score().maxStrikes && !WaitForNextMinigame(current)) return false;
    }
    return RunUntil([&] { return world().FindObject("/EndScene")->activeSelf(); });
  }

  /// Call before SetUp: every frame is drawn on a headless display of this size, in fewer, longer
  /// frames, which keeps such tests quick.
  void DrawEveryFrame(int width, int height) {
    displaySize = DisplaySize{width, height};
    frameSeconds = 1.0f / 20;
  }

  /// Set before SetUp to draw every frame on a headless display of this size.
  std::optional<DisplaySize> displaySize;
  float frameSeconds = 1.0f / 60;
  engine::ScopedTestServices services{7};
  engine::LogCapture log;
  std::unique_ptr<engine::World> world_;
};
