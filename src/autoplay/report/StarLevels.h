#pragma once
// How the five job bars climb over a run: the star levels after each minigame, across runs.
#include <array>
#include <string>
#include <vector>

#include "src/autoplay/report/Batch.h"
#include "src/autoplay/report/Charts.h"
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

/// Star levels after minigame i + 1 of the runs that played it, by job.
struct StarProgress {
  std::vector<int> runs;                  // [i] runs still going
  std::array<std::vector<Box>, 5> jobs;   // [job][i]
};

[[nodiscard]] StarProgress StarLevelsByIndex(const Batch& batch);
/// "star_levels.csv": skill, minigame index, job, runs, then fewest, quartiles and most.
[[nodiscard]] Table StarLevelTable(const std::vector<Batch>& batches);
[[nodiscard]] std::string StarLevelChart(const Batch& batch);
/// The colour each job has in every chart.
[[nodiscard]] std::string JobColour(Jobs job);

}  // namespace autoplay::report
