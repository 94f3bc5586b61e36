/*
 * Gathers the time shares of each minigame's wins and condenses them into a five-number box, which
 * goes out either as CSV rows over several batches or as a box plot of one batch. Both outputs
 * start from TimeSharesOfWins, so they rest on the same numbers.
 */
#include "src/autoplay/report/TimeShare.h"

#include "src/autoplay/report/Statistics.h"
#include "src/autoplay/report/Svg.h"

namespace autoplay::report {

TimeShares TimeSharesOfWins(const Batch& batch) {
  TimeShares t;
  t.minigames = MinigameNames(batch);
  for (const auto& name : t.minigames) {
    std::vector<double> shares;
    for (const auto& run : batch.runs)
      for (const auto& m : run.minigames)
        if (m.won && m.name == name) shares.push_back(m.timeShare);
    // Pushed for every name, even one without a win, so that `wins[i]` keeps belonging to
    // `minigames[i]`.
    t.wins.push_back(FiveNumbers(shares));
  }
  return t;
}

Table TimeShareTable(const std::vector<Batch>& batches) {
  Table table{"time_share.csv", {"skill", "minigame", "wins", "fewest %", "25th percentile %", "median %", "75th percentile %", "most %"}, {}};
  for (const auto& batch : batches) {
    const TimeShares t = TimeSharesOfWins(batch);
    for (std::size_t i = 0; i < t.minigames.size(); ++i) {
      const Box& b = t.wins[i];
      // Shares are fractions of the limit: 0.425 is written as 42.5 per cent.
      table.rows.push_back({SkillName(batch.skill), t.minigames[i], std::to_string(b.count), Number(b.min * 100, 1),
                            Number(b.q1 * 100, 1), Number(b.median * 100, 1), Number(b.q3 * 100, 1), Number(b.max * 100, 1)});
    }
  }
  return table;
}

std::string TimeShareChart(const Batch& batch) {
  const TimeShares t = TimeSharesOfWins(batch);
  return BoxPlot({"Share of the time limit used by wins (skill " + SkillName(batch.skill) + ")",
                  "time limit used (%)", "minigame"},
                 t.minigames, t.wins, 1, 100);
}

}  // namespace autoplay::report
