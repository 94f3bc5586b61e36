/*
 * Computes the percentiles, five-number summaries and shares used by the report, each with a
 * defined result for empty input.
 */
#include "src/autoplay/report/Statistics.h"

#include <algorithm>
#include <cmath>

namespace autoplay::report {

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // For 10, 20, 40, 80 and p = 0.25 the rank is 0.75, giving 10 + (20 - 10) · 0.75 = 17.5.
  const double rank = p * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(rank));
  // At p = 1 the rank is the last index, which has no neighbour above.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

Box FiveNumbers(const std::vector<double>& values) {
  if (values.empty()) return {};
  return {Percentile(values, 0), Percentile(values, 0.25), Percentile(values, 0.5), Percentile(values, 0.75),
          Percentile(values, 1), static_cast<int>(values.size())};
}

double Percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

}  // namespace autoplay::report
