/*
 * Tallies the runs of a batch by the reason they ended, then turns the tally into a CSV table over
 * several batches and a bar chart for one. Both outputs go through EndReasons, so they list the
 * reasons in the same order.
 */
#include "src/autoplay/report/EndReasons.h"

#include <algorithm>
#include <map>

#include "src/autoplay/report/Charts.h"
#include "src/autoplay/report/Statistics.h"
#include "src/autoplay/report/Svg.h"

namespace autoplay::report {

std::vector<std::pair<std::string, int>> EndReasons(const Batch& batch) {
  std::map<std::string, int> counts;
  for (const auto& run : batch.runs) ++counts[run.endReason];
  std::vector<std::pair<std::string, int>> reasons(counts.begin(), counts.end());
  // The map yields the reasons by name, and a stable sort keeps that order among equal counts:
  // bridge 2, crash 2, over 5 comes out as over, bridge, crash.
  std::stable_sort(reasons.begin(), reasons.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return reasons;
}

Table EndReasonTable(const std::vector<Batch>& batches) {
  Table table{"end_reasons.csv", {"skill", "end reason", "runs", "share %"}, {}};
  for (const auto& batch : batches)
    for (const auto& [reason, runs] : EndReasons(batch))
      table.rows.push_back({SkillName(batch.skill), reason, std::to_string(runs),
                            Number(Percent(runs, static_cast<int>(batch.runs.size())), 1)});
  return table;
}

std::string EndReasonChart(const Batch& batch) {
  std::vector<std::string> names;
  Series runs{"runs (" + std::to_string(batch.runs.size()) + ")", "#af7aa1", {}};
  for (const auto& [reason, n] : EndReasons(batch)) {
    names.push_back(reason);
    runs.values.push_back(n);
  }
  return StackedBars({"How the runs end (skill " + SkillName(batch.skill) + ")", "runs", "end reason"}, names, {runs});
}

}  // namespace autoplay::report
