#pragma once
// The few statistics the report prints: percentiles, five-number summaries and shares.
#include <string>
#include <vector>

#include "src/autoplay/report/Charts.h"

namespace autoplay::report {

/// The `p` percentile (0 to 1) of `values` by linear interpolation between the closest ranks;
/// 0 for no values.
[[nodiscard]] double Percentile(std::vector<double> values, double p);
/// Fewest, 25th percentile, median, 75th percentile and most of `values`.
[[nodiscard]] Box FiveNumbers(const std::vector<double>& values);
/// `part` of `whole` in per cent, 0 when `whole` is 0.
[[nodiscard]] double Percent(int part, int whole);

}  // namespace autoplay::report
