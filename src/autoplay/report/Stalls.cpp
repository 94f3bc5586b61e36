/*
 * Finds the stretches of a run whose wins went to jobs that had no use for them, and reports them
 * as a list, a table and a histogram. StallsOf scans one run and the other functions build on it.
 * NeededForBridge and ShortJobs decide, from the stars held before a minigame, whether the bridge
 * was still waiting for some job.
 */
#include "src/autoplay/report/Stalls.h"

#include "src/autoplay/report/Charts.h"
#include "src/autoplay/report/Distributions.h"

namespace autoplay::report {

namespace {

/// Bridge road, foundation, pipe and truss build a bridge; road does not.
bool NeededForBridge(std::size_t job) { return job != static_cast<std::size_t>(Jobs::Road); }

std::string ShortJobs(const std::array<int, 5>& stars) {
  std::string names;
  for (std::size_t j = 0; j < 5; ++j)
    if (NeededForBridge(j) && stars[j] < 3) names += (names.empty() ? "" : " ") + JobName(static_cast<Jobs>(j));
  return names;
}

}  // namespace

std::vector<Stall> StallsOf(const RunRecord& run) {
  std::vector<Stall> stalls;
  Stall current{run.run, 0, 0, 0, {}};
  // Ends the open stretch, keeping it only if it reached the threshold, and resets the counter
  // either way so that the next stretch starts from zero.
  const auto close = [&] {
    if (current.wasted >= kStallWins) stalls.push_back(current);
    current = {run.run, 0, 0, 0, {}};
  };
  for (std::size_t i = 0; i < run.minigames.size(); ++i) {
    const MinigameRecord& m = run.minigames[i];
    // The stars from before the minigame count, so a win that itself lifts a job from two to three
    // is not wasted.
    const auto before = StarsBefore(run, i);
    const auto job = static_cast<std::size_t>(m.job);
    // The bound on the job also protects the index into the five star counts below.
    if (!m.won || job >= 5) continue;
    const std::string needed = ShortJobs(before);
    if (needed.empty()) continue;
    if (before[job] >= 3) {
      // Only wasted wins move the ends: wasted wins in minigames 4, 5 and 7 with a loss in 6 give
      // first 4, last 7, wasted 3.
      if (current.wasted == 0) {
        current.first = static_cast<int>(i) + 1;
        current.neededJobs = needed;
      }
      ++current.wasted;
      current.last = static_cast<int>(i) + 1;
    } else if (NeededForBridge(job)) {
      // A win on Road below three stars reaches neither branch and leaves the stretch open.
      close();
    }
  }
  // A run can end in the middle of a stretch, which would otherwise be dropped.
  close();
  return stalls;
}

std::vector<Stall> Stalls(const Batch& batch) {
  std::vector<Stall> all;
  for (const auto& run : batch.runs)
    for (const Stall& s : StallsOf(run)) all.push_back(s);
  return all;
}

Table StallTable(const std::vector<Batch>& batches) {
  Table table{"stalls.csv", {"skill", "run", "first minigame", "last minigame", "minigames lost", "needed jobs"}, {}};
  for (const auto& batch : batches)
    for (const Stall& s : Stalls(batch))
      table.rows.push_back({SkillName(batch.skill), std::to_string(s.run), std::to_string(s.first), std::to_string(s.last),
                            std::to_string(s.wasted), s.neededJobs});
  return table;
}

std::string StallChart(const Batch& batch) {
  std::vector<int> lost;
  for (const auto& run : batch.runs) {
    int wasted = 0;
    for (const Stall& s : StallsOf(run)) wasted += s.wasted;
    if (wasted > 0) lost.push_back(wasted);
  }
  // Bins of width 1 let a label be first plus index: losses of 3, 3 and 5 give the columns 3, 4
  // and 5 with 2, 0 and 1 runs.
  const Histogram h = Binned(lost, 1);
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < h.runs.size(); ++i) labels.push_back(std::to_string(h.first + static_cast<int>(i)));
  return Columns({"Minigames lost to stalls (skill " + SkillName(batch.skill) + ")",
                  "won minigames that went to jobs already at three stars, per stalled run", "runs"},
                 labels,
                 {"stalled runs (" + std::to_string(lost.size()) + " of " + std::to_string(batch.runs.size()) + ")",
                  "#e15759", {h.runs.begin(), h.runs.end()}});
}

}  // namespace autoplay::report
