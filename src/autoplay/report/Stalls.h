#pragma once
// Stalls: stretches of a run in which wins keep going to jobs that already hold three stars while
// a job the bridge needs is short of them, so the wins build nothing.
#include <string>
#include <vector>

#include "src/autoplay/report/Batch.h"
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

/// Wasted wins in one stretch that make it a stall.
inline constexpr int kStallWins = 3;

/// One stall: minigames `first` to `last` (from 1) of run `run`.
struct Stall {
  int run = 0;
  int first = 0;
  int last = 0;
  int wasted = 0;           // wins credited to a job already at three stars
  std::string neededJobs;   // "Pipe Truss": the bridge's jobs short of three stars at its start
};

/// The stalls of one run. A stretch runs until a win lands on a job the bridge needs that is
/// short of three stars; it is a stall once it holds `kStallWins` wins credited to jobs already at
/// three stars while a needed job was short.
[[nodiscard]] std::vector<Stall> StallsOf(const RunRecord& run);
/// Every stall in `batch`, by run.
[[nodiscard]] std::vector<Stall> Stalls(const Batch& batch);
/// "stalls.csv": skill, run, first minigame, last minigame, minigames lost, needed jobs.
[[nodiscard]] Table StallTable(const std::vector<Batch>& batches);
/// A histogram of the minigames each run lost to stalls.
[[nodiscard]] std::string StallChart(const Batch& batch);

}  // namespace autoplay::report
