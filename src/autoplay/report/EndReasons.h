#pragma once
// Why the runs ended: game over, a completed bridge, or what stopped them.
#include <string>
#include <utility>
#include <vector>

#include "src/autoplay/report/Batch.h"
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

/// End reasons with their run counts, most frequent first (ties by name).
[[nodiscard]] std::vector<std::pair<std::string, int>> EndReasons(const Batch& batch);
/// "end_reasons.csv": skill, end reason, runs, share of runs in per cent.
[[nodiscard]] Table EndReasonTable(const std::vector<Batch>& batches);
[[nodiscard]] std::string EndReasonChart(const Batch& batch);

}  // namespace autoplay::report
