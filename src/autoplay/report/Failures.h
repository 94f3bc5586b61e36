#pragma once
// How the lost minigames were lost: too early, too late, a wrong button or out of time.
#include <map>
#include <string>
#include <vector>

#include "src/autoplay/report/Batch.h"
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

/// "early" for WRONG_TIME_EARLY and the like; an unknown result type as it stands.
[[nodiscard]] std::string FailureKind(const std::string& resultType);

/// Losses by minigame (sorted) and kind; the kinds in a fixed order, unknown ones after.
struct FailureCounts {
  std::vector<std::string> minigames;
  std::vector<std::string> kinds;
  std::vector<std::vector<int>> counts;  // [minigame][kind]
};

[[nodiscard]] FailureCounts Failures(const Batch& batch);
/// "failures.csv": skill, minigame, failure kind, losses.
[[nodiscard]] Table FailureTable(const std::vector<Batch>& batches);
[[nodiscard]] std::string FailureChart(const Batch& batch);

}  // namespace autoplay::report
