/*
 * Puts the figures of one batch into a paragraph. Four helpers each return a fragment: bridges
 * built, the hardest minigame, the commonest failure and the stalls. Summary joins them in that
 * order, and the fragments carry the spaces and punctuation that this order needs.
 */
#include "src/autoplay/report/Summary.h"

#include <algorithm>

#include "src/autoplay/report/Failures.h"
#include "src/autoplay/report/Stalls.h"
#include "src/autoplay/report/Statistics.h"
#include "src/autoplay/report/Svg.h"
#include "src/autoplay/report/WinRates.h"

namespace autoplay::report {

namespace {

std::string Share(int part, int whole) {
  return Number(Percent(part, whole), 0) + " % (" + std::to_string(part) + " of " + std::to_string(whole) + ")";
}

std::string Bridges(const Batch& batch) {
  const int runs = static_cast<int>(batch.runs.size());
  std::vector<double> lengths;
  for (const auto& run : batch.runs)
    if (run.bridgesCompleted > 0) lengths.push_back(static_cast<double>(run.minigames.size()));
  std::string s = "At skill " + SkillName(batch.skill) + ", ";
  // Without this exit the median of no lengths would be printed as 0 minigames.
  if (lengths.empty()) return s + "no run builds a bridge (" + std::to_string(runs) + " runs)";
  return s + Share(static_cast<int>(lengths.size()), runs) + " of runs build a bridge, in a median of " +
         Number(Percentile(lengths, 0.5), 1) + " minigames";
}

// The minigame won least at the hardest difficulty any run reached.
std::string Hardest(const Batch& batch) {
  const WinRateGrid grid = WinRates(batch);
  // An empty fragment lets the sentence about bridges end right there, as Summary adds the full
  // stop.
  if (grid.difficulties.empty()) return {};
  const std::size_t c = grid.difficulties.size() - 1;
  // The size of the list, an index no minigame has, means that none has been chosen yet. The
  // lookup after the loop needs at least one minigame played in this column.
  std::size_t worst = grid.minigames.size();
  for (std::size_t r = 0; r < grid.minigames.size(); ++r) {
    // With 3 of 4 won so far and 5 of 8 here, 5 · 4 = 20 is below 3 · 8 = 24, so this one becomes
    // the worst. Equal rates keep the earlier minigame.
    const WinCount& n = grid.counts[r][c];
    // A minigame without plays has no rate. Taken as the first candidate, its zeros would make
    // both products 0 and it could not be displaced.
    if (n.plays == 0) continue;
    // Compare wins/plays without rounding: a·d < b·c.
    if (worst == grid.minigames.size() ||
        n.wins * grid.counts[worst][c].plays < grid.counts[worst][c].wins * n.plays)
      worst = r;
  }
  const WinCount& n = grid.counts[worst][c];
  return "; at difficulty " + Number(grid.difficulties[c], 2) + ", the hardest reached, " + grid.minigames[worst] +
         " is won least often: " + Share(n.wins, n.plays);
}

std::string CommonFailure(const Batch& batch) {
  const FailureCounts f = Failures(batch);
  std::vector<int> byKind(f.kinds.size());
  int losses = 0;
  for (const auto& row : f.counts)
    for (std::size_t k = 0; k < row.size(); ++k) {
      byKind[k] += row[k];
      losses += row[k];
    }
  if (losses == 0) return " No minigame is lost.";
  // On a tie the first kind in column order is named.
  const auto most = static_cast<std::size_t>(std::max_element(byKind.begin(), byKind.end()) - byKind.begin());
  return " The most common way to lose is " + f.kinds[most] + ": " + Share(byKind[most], losses) + " of losses.";
}

std::string StallWords(const Batch& batch) {
  const std::vector<Stall> stalls = Stalls(batch);
  if (stalls.empty()) return " No run stalls on jobs that already hold three stars.";
  std::vector<int> runs;
  int wasted = 0;
  for (const Stall& s : stalls) {
    // A run may stall more than once but counts once in the share, while its wasted wins are all
    // added up.
    if (std::find(runs.begin(), runs.end(), s.run) == runs.end()) runs.push_back(s.run);
    wasted += s.wasted;
  }
  return " " + Share(static_cast<int>(runs.size()), static_cast<int>(batch.runs.size())) +
         " of runs stall, winning " + std::to_string(wasted) + " minigames for jobs that already hold three stars.";
}

}  // namespace

std::string Summary(const Batch& batch) { return Bridges(batch) + Hardest(batch) + "." + CommonFailure(batch) + StallWords(batch); }

}  // namespace autoplay::report
