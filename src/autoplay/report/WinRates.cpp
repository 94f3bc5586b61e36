/*
 * Counts plays and wins into a grid of minigame by difficulty, then turns that grid into CSV rows
 * over several batches or a heat map of one batch. WinRates goes over the runs twice: the first
 * pass finds the difficulty levels, the second counts into a grid whose size is by then fixed. The
 * table leaves out combinations nobody played, while the heat map keeps them as marked cells.
 */
#include "src/autoplay/report/WinRates.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "src/autoplay/report/Charts.h"
#include "src/autoplay/report/Statistics.h"
#include "src/autoplay/report/Svg.h"

namespace autoplay::report {

WinRateGrid WinRates(const Batch& batch) {
  WinRateGrid grid;
  grid.minigames = MinigameNames(batch);
  // Levels are compared as exact doubles, so two values that differ only in the last bit get a
  // column each.
  for (const auto& run : batch.runs)
    for (const auto& m : run.minigames)
      if (std::find(grid.difficulties.begin(), grid.difficulties.end(), m.difficulty) == grid.difficulties.end())
        grid.difficulties.push_back(m.difficulty);
  // Largest first: levels 0.81, 1 and 0.9 become the columns 1, 0.9, 0.81.
  std::sort(grid.difficulties.begin(), grid.difficulties.end(), std::greater<>());
  grid.counts.assign(grid.minigames.size(), std::vector<WinCount>(grid.difficulties.size()));
  for (const auto& run : batch.runs)
    for (const auto& m : run.minigames) {
      // The binary search needs sorted names, and its result is used as an index without a check
      // for a match, so MinigameNames has to list every name in the batch.
      const auto row = std::lower_bound(grid.minigames.begin(), grid.minigames.end(), m.name) - grid.minigames.begin();
      const auto column = std::find(grid.difficulties.begin(), grid.difficulties.end(), m.difficulty) - grid.difficulties.begin();
      WinCount& count = grid.counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      ++count.plays;
      count.wins += m.won ? 1 : 0;
    }
  return grid;
}

Table WinRateTable(const std::vector<Batch>& batches) {
  Table table{"win_rates.csv", {"skill", "minigame", "difficulty", "plays", "wins", "win rate %"}, {}};
  for (const auto& batch : batches) {
    const WinRateGrid grid = WinRates(batch);
    for (std::size_t r = 0; r < grid.minigames.size(); ++r)
      for (std::size_t c = 0; c < grid.difficulties.size(); ++c)
        if (const WinCount& n = grid.counts[r][c]; n.plays > 0)
          table.rows.push_back({SkillName(batch.skill), grid.minigames[r], Number(grid.difficulties[c], 4),
                                std::to_string(n.plays), std::to_string(n.wins), Number(Percent(n.wins, n.plays), 1)});
  }
  return table;
}

std::string WinRateChart(const Batch& batch) {
  const WinRateGrid grid = WinRates(batch);
  std::vector<std::string> columns;
  for (const double d : grid.difficulties) columns.push_back(Number(d, 2));
  std::vector<std::vector<std::optional<double>>> cells(grid.minigames.size());
  std::vector<std::vector<std::string>> text(grid.minigames.size());
  for (std::size_t r = 0; r < grid.minigames.size(); ++r)
    for (const WinCount& n : grid.counts[r]) {
      // The empty optional keeps "not played" apart from a rate of 0. The cast avoids integer
      // division: 3 wins in 4 plays give 0.75.
      cells[r].push_back(n.plays > 0 ? std::optional<double>(static_cast<double>(n.wins) / n.plays) : std::nullopt);
      text[r].push_back(n.plays > 0 ? Number(Percent(n.wins, n.plays), 0) + " %" : "not played");
    }
  return HeatMap({"Win rate by minigame and difficulty (skill " + SkillName(batch.skill) + ")",
                  "difficulty level (1 = start; smaller is faster)", "minigame"},
                 columns, grid.minigames, cells, text);
}

}  // namespace autoplay::report
