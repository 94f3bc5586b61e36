#pragma once
// How often each minigame is won at each difficulty level the runs reached.
#include <string>
#include <vector>

#include "src/autoplay/report/Batch.h"
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

/// Plays and wins of one minigame at one difficulty.
struct WinCount {
  int plays = 0;
  int wins = 0;
};

/// Minigames by name × difficulty levels from the easiest (1) down to the hardest reached.
struct WinRateGrid {
  std::vector<std::string> minigames;
  std::vector<double> difficulties;
  std::vector<std::vector<WinCount>> counts;  // [minigame][difficulty]
};

[[nodiscard]] WinRateGrid WinRates(const Batch& batch);
/// "win_rates.csv": skill, minigame, difficulty, plays, wins, win rate in per cent.
[[nodiscard]] Table WinRateTable(const std::vector<Batch>& batches);
/// The heat map of minigame × difficulty.
[[nodiscard]] std::string WinRateChart(const Batch& batch);

}  // namespace autoplay::report
