#pragma once
// The game scene in a headless app, with its own data folder and time stepped by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "src/game/GameManager.h"
#include "src/minigames/MiniGameBase.h"
#include "src/scoring/ScorePanelController.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override { Launch(); }
  void TearDown() override { app.reset(); }

  /// Starts the game as a launch of the app would, on the fixture's data folder.
  void Launch() {
    app.reset();
    app::AppOptions options;
    options.headless = true;
    options.scene = "Scenes/Game";
    app = std::make_unique<app::Application>(options);
    app->Start();
    Run(0.1f);
  }
  void Relaunch() {
    app.reset();
    services.Relaunch();
    Launch();
  }

  engine::World& world() { return app->world(); }
  GameManager& manager() { return *GameManager::instance; }
  ScorePanelController& score() { return *manager().scorePanelController; }
  MiniGameBase* minigame() { return manager().currentMinigame.Get(); }

  /// Runs frames of 1/60 s of real time until `seconds` have passed.
  void Run(float seconds) {
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) app->Frame();
  }
  /// Runs frames until `done()` or `limit` seconds; false when it never came.
  template <class Predicate>
  bool RunUntil(Predicate done, float limit = 30) {
    for (int frames = static_cast<int>(limit * 60); frames > 0; --frames) {
      if (done()) return true;
      app->Frame();
    }
    return done();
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
    return RunUntil([&] {
      MiniGameBase* m = minigame();
      return m && m != previous && m->gameActive && !m->dontAllowInteraction;
    });
  }
  void Win() { minigame()->WinMinigame(SuccessTypes::COMPLETED); }
  void Fail(FailTypes kind = FailTypes::WRONG_BUTTON) { minigame()->FailMinigame(kind); }

  engine::ScopedTestServices services{7};
  engine::LogCapture log;
  std::unique_ptr<app::Application> app;
};
