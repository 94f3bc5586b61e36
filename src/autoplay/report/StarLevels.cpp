/*
 * Summarises how the star levels of the five jobs develop, minigame by minigame, across the runs
 * of a batch. StarLevelsByIndex collects the levels at each index and reduces them to five numbers
 * per job; the table prints all five, while the chart draws the median and the quartiles.
 */
#include "src/autoplay/report/StarLevels.h"

#include <algorithm>

#include "src/autoplay/report/Statistics.h"
#include "src/autoplay/report/Svg.h"

namespace autoplay::report {

// A job outside the five gets a neutral grey instead of reading past the array.
std::string JobColour(Jobs job) {
  static const std::array<const char*, 5> colours{"#d95f02", "#7570b3", "#1b9e77", "#e7298a", "#66a61e"};
  const auto j = static_cast<std::size_t>(job);
  return j < colours.size() ? colours[j] : "#666666";
}

StarProgress StarLevelsByIndex(const Batch& batch) {
  // The longest run sets the number of indices, so at each index at least one run has a value and
  // no summary is made from nothing.
  std::size_t longest = 0;
  for (const auto& run : batch.runs) longest = std::max(longest, run.minigames.size());
  StarProgress p;
  for (std::size_t i = 0; i < longest; ++i) {
    std::array<std::vector<double>, 5> levels;
    int runs = 0;
    for (const auto& run : batch.runs) {
      // Shorter runs drop out rather than count as zero. With runs of 10 and 14 minigames, indices
      // 0 to 9 summarise two runs and 10 to 13 only one.
      if (i >= run.minigames.size()) continue;
      ++runs;
      for (std::size_t j = 0; j < 5; ++j) levels[j].push_back(run.minigames[i].starLevels[j]);
    }
    p.runs.push_back(runs);
    for (std::size_t j = 0; j < 5; ++j) p.jobs[j].push_back(FiveNumbers(levels[j]));
  }
  return p;
}

Table StarLevelTable(const std::vector<Batch>& batches) {
  Table table{"star_levels.csv", {"skill", "minigame", "job", "runs", "fewest", "25th percentile", "median", "75th percentile", "most"}, {}};
  for (const auto& batch : batches) {
    const StarProgress p = StarLevelsByIndex(batch);
    for (std::size_t i = 0; i < p.runs.size(); ++i)
      for (std::size_t j = 0; j < 5; ++j) {
        // The data is indexed by job first, but the loops go by minigame first, so the rows of one
        // minigame stay together.
        const Box& b = p.jobs[j][i];
        table.rows.push_back({SkillName(batch.skill), std::to_string(i + 1), JobName(static_cast<Jobs>(j)),
                              std::to_string(p.runs[i]), Number(b.min, 2), Number(b.q1, 2), Number(b.median, 2),
                              Number(b.q3, 2), Number(b.max, 2)});
      }
  }
  return table;
}

std::string StarLevelChart(const Batch& batch) {
  const StarProgress p = StarLevelsByIndex(batch);
  std::vector<Band> bands;
  for (std::size_t j = 0; j < 5; ++j) {
    Band band{JobName(static_cast<Jobs>(j)), JobColour(static_cast<Jobs>(j)), {}, {}, {}};
    for (const Box& b : p.jobs[j]) {
      band.median.push_back(b.median);
      // The band spans the quartiles, so a single extreme run does not widen it as the minimum and
      // maximum would.
      band.low.push_back(b.q1);
      band.high.push_back(b.q3);
    }
    bands.push_back(std::move(band));
  }
  return BandLines({"Star levels of the five jobs over a run (skill " + SkillName(batch.skill) + ")",
                    "minigames played (fewer runs still going further right)", "stars"},
                   bands, 3);
}

}  // namespace autoplay::report
