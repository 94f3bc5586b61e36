// Making the balancing report (page and tables, without writing them) from run records shaped
// like the bot's: 25 minigames over eight difficulty levels, runs of 10 to 40 minigames.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/services/RandomGenerator.h"
#include "src/autoplay/report/ReportPage.h"

namespace {

// The generator is built with a constant and drawn from in a fixed order, so adding, removing or
// moving one draw changes all the records after it.
std::vector<autoplay::RunRecord> Runs(int count) {
  engine::RandomGenerator random(3);
  std::vector<autoplay::RunRecord> runs;
  for (int r = 0; r < count; ++r) {
    autoplay::RunRecord run;
    run.run = r + 1;
    run.skill = r % 2 ? 0.9 : 0.6;
    std::array<int, 5> stars{};
    const int length = random.Range(10, 41);
    for (int i = 0; i < length; ++i) {
      autoplay::MinigameRecord m;
      m.name = "Minigame" + std::to_string(random.Range(0, 25));
      m.won = random.Value() < run.skill;
      m.resultType = m.won ? "COMPLETED" : "WRONG_TIME_LATE";
      m.job = static_cast<Jobs>(random.Range(0, 5));
      // A win adds one star to its job up to three, and a loss adds none; the copy on the next
      // line records the totals as they stand after this minigame.
      if (m.won && stars[static_cast<std::size_t>(m.job)] < 3) ++stars[static_cast<std::size_t>(m.job)];
      m.starLevels = stars;
      // Integer division drops the difficulty by 0.07 every three minigames and stops at step 7: i
      // = 0 to 2 gives 1.0, i = 5 gives 0.93, and i = 21 or more gives 0.51.
      m.difficulty = autoplay::Rounded(1.0 - 0.07 * (i / 3 > 7 ? 7 : i / 3), 4);
      m.timeShare = autoplay::Rounded(random.Value(), 3);
      run.minigames.push_back(m);
    }
    run.endReason = random.Value() < 0.5 ? "game over" : "bridge complete";
    run.bridgesCompleted = run.endReason == "game over" ? 0 : 1;
    run.totalScore = random.Range(0, 300);
    runs.push_back(run);
  }
  return runs;
}

void MakeReport(benchmark::State& state) {
  const auto runs = Runs(static_cast<int>(state.range(0)));
  // The records are made before the loop, so their cost stays out of the timing.
  for (auto _ : state) benchmark::DoNotOptimize(autoplay::report::MakeReport(runs));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MakeReport)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
