// Frames of the game as a player sees them: `Scenes/Game` with a minigame playing, updated and
// drawn by the software renderer at 1280x720 and 1920x1080, with the heap allocations of each
// frame counted. Also one start-menu frame, the first screen every player sees.
#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "bench/engine/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/Services.h"
#include "src/game/GameManager.h"
#include "src/minigames/MiniGameBase.h"
#include "src/scoring/ScorePanelController.h"

namespace {

/// The game as `bridgetrades --headless` runs it, drawing every frame, on a throwaway data folder.
struct DrawnGame {
  engine::ScopedTestServices services{5};
  app::Application application;

  DrawnGame(int width, int height, bool draw) : application(Options(width, height)) {
    engine::Log::SetPrinting(false);
    application.Start();
    application.world().Service<engine::RenderPipeline>().drawEveryFrame = draw;
  }
  ~DrawnGame() { engine::Log::SetPrinting(true); }

  static app::AppOptions Options(int width, int height) {
    app::AppOptions options;
    options.headless = true;
    options.speedMax = true;
    options.width = width;
    options.height = height;
    options.scene = "Scenes/Game";
    return options;
  }

  [[nodiscard]] static bool MinigamePlaying() {
    const GameManager* manager = GameManager::instance.Get();
    const MiniGameBase* minigame = manager ? manager->currentMinigame.Get() : nullptr;
    return minigame && minigame->gameActive && !minigame->dontAllowInteraction && !minigame->resultReported();
  }

  /// Steps (untimed by the caller) until a minigame takes input, starting or restarting a run
  /// when none is under way; nobody plays, so each minigame runs out of time.
  void UntilMinigamePlaying() {
    for (int frame = 0; !MinigamePlaying(); ++frame) {
      if (frame % 300 == 0) {
        GameManager& manager = *GameManager::instance;
        const ScorePanelController* score = manager.scorePanelController.Get();
        const bool over = score && (score->gameIsOver || score->fullBridgeCreated);
        manager.gameObject().SendMessage(over ? "RestartButton_OnClick" : "StartButton_OnClick");
      }
      application.Frame();
      if (application.world().HasPendingAsyncWork()) application.world().WaitForAsyncWork(std::chrono::milliseconds(1000));
    }
  }

  /// Steps (untimed by the caller) to the next minigame taking input, then until every picture
  /// of it is up.
  void UntilMinigameShown() {
    UntilMinigamePlaying();
    for (int i = 0; i < 30 && MinigamePlaying(); ++i) application.Frame();
    UntilMinigamePlaying();
  }
};

/// Frames while a minigame plays. Allocations are counted apart for the frames in which the
/// minigame ends: those load the result picture and start the routines of the result, as they must.
void MinigameFrames(benchmark::State& state, bool draw) {
  DrawnGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), draw);
  game.UntilMinigameShown();
  std::uint64_t playingAllocations = 0, playingFrames = 0, endingAllocations = 0, endingFrames = 0;
  for (auto _ : state) {
    if (!DrawnGame::MinigamePlaying()) {
      state.PauseTiming();
      game.UntilMinigameShown();
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    game.application.Frame();
    const std::uint64_t made = bench::AllocationCount() - before;
    const bool ended = !DrawnGame::MinigamePlaying();
    (ended ? endingAllocations : playingAllocations) += made;
    ++(ended ? endingFrames : playingFrames);
  }
  const auto perFrame = [](std::uint64_t allocations, std::uint64_t frames) {
    return benchmark::Counter(frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0);
  };
  state.counters["allocs_per_frame"] = perFrame(playingAllocations, playingFrames);
  state.counters["allocs_per_ending_frame"] = perFrame(endingAllocations, endingFrames);
  state.counters["ending_frames"] = benchmark::Counter(static_cast<double>(endingFrames));
  state.counters["allocs_per_frame_all"] = perFrame(playingAllocations + endingAllocations, playingFrames + endingFrames);
}

void BM_GameFrame(benchmark::State& state) { MinigameFrames(state, true); }
void BM_GameFrameUndrawn(benchmark::State& state) { MinigameFrames(state, false); }

void BM_StartMenuFrame(benchmark::State& state) {
  DrawnGame game(1280, 720, true);
  for (int i = 0; i < 60; ++i) game.application.Frame();
  for (auto _ : state) game.application.Frame();
}

BENCHMARK(BM_GameFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFrameUndrawn)->Args({1280, 720})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
