// Whole runs of the bot, as `bridgetrades --headless --autoplay --skill 0.9` plays them: nothing is
// drawn and the display is closed before the scene loads. Each iteration is one run, the first
// from the start button and every later one from the end scene's restart button.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/AppModes.h"
#include "app/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "src/autoplay/Autopilot.h"

namespace {

// As the autoplay mode does: the bot reads the game, it does not look at it.
app::AppMode ClosedDisplay() {
  app::AppMode closed{"closed display", nullptr, nullptr, nullptr};
  closed.setup = [](app::Application& application) { application.display().Close(); };
  return closed;
}

void BM_AutoplayRun(benchmark::State& state) {
  engine::ScopedTestServices services{7};
  engine::Log::SetPrinting(false);
  app::AppOptions options;
  options.headless = true;
  options.speedMax = true;
  options.scene = "Scenes/Game";
  app::Application application(options, {ClosedDisplay()});
  application.Start();
  autoplay::AutoplayOptions bot;
  bot.skill = 0.9f;
  bot.seed = 7;
  autoplay::Autopilot pilot(application.world(), bot);
  int run = 0;
  double minigames = 0;
  for (auto _ : state) {
    const autoplay::RunRecord record = pilot.PlayRun(++run, bot.skill, nullptr);
    if (record.endReason != "game over" && record.endReason != "bridge complete") {
      state.SkipWithError(("run ended: " + record.endReason).c_str());
      break;
    }
    minigames += static_cast<double>(record.minigames.size());
  }
  state.counters["minigames_per_run"] = benchmark::Counter(minigames / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())));
  engine::Log::SetPrinting(true);
}
BENCHMARK(BM_AutoplayRun)->Unit(benchmark::kMillisecond);

}  // namespace
