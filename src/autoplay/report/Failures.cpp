/*
 * Sorts the lost minigames of a batch into a grid of minigame by kind of loss, which the table and
 * the stacked chart then read. Failures walks the runs twice: first to learn which kinds occur
 * beyond the known ones, then to count, because the width of the grid must be settled before
 * anything is added to it. Wins are left out of both walks.
 */
#include "src/autoplay/report/Failures.h"

#include <algorithm>
#include <array>

#include "src/autoplay/report/Charts.h"

namespace autoplay::report {

namespace {

struct KnownKind {
  const char* resultType;
  const char* kind;
  const char* colour;
};
// The order here is also the order of the leading columns in FailureCounts, and FailureChart picks
// a colour by that position, so these kinds keep their colours from batch to batch.
constexpr std::array<KnownKind, 4> kKnownKinds{{{"WRONG_TIME_EARLY", "early", "#4e79a7"},
                                                {"WRONG_TIME_LATE", "late", "#f28e2b"},
                                                {"WRONG_BUTTON", "wrong button", "#e15759"},
                                                {"TIMEOUT", "timeout", "#76b7b2"}}};
constexpr std::array<const char*, 4> kOtherColours{"#9c755f", "#b07aa1", "#bab0ac", "#59a14f"};

}  // namespace

std::string FailureKind(const std::string& resultType) {
  for (const auto& k : kKnownKinds)
    if (resultType == k.resultType) return k.kind;
  return resultType.empty() ? "unknown" : resultType;
}

FailureCounts Failures(const Batch& batch) {
  FailureCounts f;
  f.minigames = MinigameNames(batch);
  for (const auto& k : kKnownKinds) f.kinds.push_back(k.kind);
  std::vector<std::string> others;
  for (const auto& run : batch.runs)
    for (const auto& m : run.minigames)
      if (const std::string kind = FailureKind(m.resultType);
          !m.won && std::find(f.kinds.begin(), f.kinds.end(), kind) == f.kinds.end() &&
          std::find(others.begin(), others.end(), kind) == others.end())
        others.push_back(kind);
  // Sorting makes the extra columns independent of the order in which the runs met them.
  std::sort(others.begin(), others.end());
  f.kinds.insert(f.kinds.end(), others.begin(), others.end());
  // The grid starts at zero, so a pair without losses still gets its row in the table.
  f.counts.assign(f.minigames.size(), std::vector<int>(f.kinds.size()));
  for (const auto& run : batch.runs)
    for (const auto& m : run.minigames) {
      if (m.won) continue;
      // The binary search relies on the minigame names being sorted and holding each name that was
      // played.
      const auto row = std::lower_bound(f.minigames.begin(), f.minigames.end(), m.name) - f.minigames.begin();
      const auto column = std::find(f.kinds.begin(), f.kinds.end(), FailureKind(m.resultType)) - f.kinds.begin();
      ++f.counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
  return f;
}

Table FailureTable(const std::vector<Batch>& batches) {
  Table table{"failures.csv", {"skill", "minigame", "failure kind", "losses"}, {}};
  for (const auto& batch : batches) {
    const FailureCounts f = Failures(batch);
    for (std::size_t r = 0; r < f.minigames.size(); ++r)
      for (std::size_t k = 0; k < f.kinds.size(); ++k)
        table.rows.push_back({SkillName(batch.skill), f.minigames[r], f.kinds[k], std::to_string(f.counts[r][k])});
  }
  return table;
}

std::string FailureChart(const Batch& batch) {
  const FailureCounts f = Failures(batch);
  std::vector<Series> series;
  for (std::size_t k = 0; k < f.kinds.size(); ++k) {
    // Kinds past the known four take the second palette and wrap round: k = 5 gets
    // kOtherColours[1], and k = 8 gets kOtherColours[0] again.
    Series s{f.kinds[k], k < kKnownKinds.size() ? kKnownKinds[k].colour : kOtherColours[(k - kKnownKinds.size()) % kOtherColours.size()], {}};
    for (const auto& row : f.counts) s.values.push_back(row[k]);
    series.push_back(std::move(s));
  }
  return StackedBars({"How minigames are lost (skill " + SkillName(batch.skill) + ")", "minigames lost", "minigame"},
                     f.minigames, series);
}

}  // namespace autoplay::report
