/*
 * Counts the runs of a batch into bins of equal width and puts the result out as tables or column
 * charts. For each measure one function fills the histogram, and both the table and the chart read
 * it, so their numbers agree. Bins with no runs between the lowest and highest value are kept,
 * which leaves gaps visible.
 */
#include "src/autoplay/report/Distributions.h"

#include <algorithm>
#include <cmath>

#include "src/autoplay/report/Charts.h"

namespace autoplay::report {

namespace {

// Rounds down for negative values too, where integer division would go towards zero: with width 5,
// 7 gives 5 and -3 gives -5.
int FloorTo(int value, int width) { return static_cast<int>(std::floor(static_cast<double>(value) / width)) * width; }

/// A width of 1, 2 or 5 times a power of ten giving at most about twenty bins over `span`.
int RoundWidth(int span) {
  // A span of 90 gives 90, 45, then 18, so the width is 5; a span of 0 gives 1. Bins start at
  // multiples of the width, so there can be 21: 1 to 40 at width 2.
  for (int power = 1;; power *= 10)
    for (const int m : {1, 2, 5})
      if (span / (m * power) < 20) return m * power;
}

std::vector<std::string> BinLabels(const Histogram& h) {
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < h.runs.size(); ++i) {
    const int from = h.first + static_cast<int>(i) * h.width;
    // Both ends are inclusive: a bin from 10 of width 5 reads 10 to 14.
    labels.push_back(h.width == 1 ? std::to_string(from) : std::to_string(from) + "–" + std::to_string(from + h.width - 1));
  }
  return labels;
}

std::vector<double> Counts(const Histogram& h) { return {h.runs.begin(), h.runs.end()}; }

}  // namespace

// `width` must be positive. Values 7, 12 and 23 at width 5 give a first bin at 5 and four bins
// holding 1, 1, 0 and 1.
Histogram Binned(const std::vector<int>& values, int width) {
  Histogram h;
  h.width = width;
  // There is no lowest or highest value to read in an empty list.
  if (values.empty()) return h;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  h.first = FloorTo(*low, width);
  h.runs.assign(static_cast<std::size_t>((FloorTo(*high, width) - h.first) / width + 1), 0);
  for (const int v : values) ++h.runs[static_cast<std::size_t>((FloorTo(v, width) - h.first) / width)];
  return h;
}

Histogram MinigamesPerBridge(const Batch& batch) {
  // Runs without a completed bridge are left out; the others count all their minigames, however
  // many bridges they built.
  std::vector<int> lengths;
  for (const auto& run : batch.runs)
    if (run.bridgesCompleted > 0) lengths.push_back(static_cast<int>(run.minigames.size()));
  return Binned(lengths, 1);
}

Histogram TotalScores(const Batch& batch) {
  std::vector<int> totals;
  for (const auto& run : batch.runs) totals.push_back(run.totalScore);
  if (totals.empty()) return {};
  const auto [low, high] = std::minmax_element(totals.begin(), totals.end());
  return Binned(totals, RoundWidth(*high - *low));
}

Table MinigamesPerBridgeTable(const std::vector<Batch>& batches) {
  Table table{"bridge_minigames.csv", {"skill", "minigames", "runs"}, {}};
  for (const auto& batch : batches) {
    const Histogram h = MinigamesPerBridge(batch);
    for (std::size_t i = 0; i < h.runs.size(); ++i)
      table.rows.push_back({SkillName(batch.skill), std::to_string(h.first + static_cast<int>(i)), std::to_string(h.runs[i])});
  }
  return table;
}

Table TotalScoreTable(const std::vector<Batch>& batches) {
  Table table{"total_score.csv", {"skill", "from", "to", "runs"}, {}};
  for (const auto& batch : batches) {
    const Histogram h = TotalScores(batch);
    for (std::size_t i = 0; i < h.runs.size(); ++i) {
      const int from = h.first + static_cast<int>(i) * h.width;
      // Here `to` is exclusive, one more than the upper end in the chart's label.
      table.rows.push_back({SkillName(batch.skill), std::to_string(from), std::to_string(from + h.width), std::to_string(h.runs[i])});
    }
  }
  return table;
}

std::string MinigamesPerBridgeChart(const Batch& batch) {
  const Histogram h = MinigamesPerBridge(batch);
  int bridges = 0;
  // Adds up to the number of runs counted, as each falls into one bin.
  for (const int n : h.runs) bridges += n;
  return Columns({"Minigames per completed bridge (skill " + SkillName(batch.skill) + ")", "minigames played in the run",
                  "runs"},
                 BinLabels(h), {"runs that built a bridge (" + std::to_string(bridges) + ")", "#4e79a7", Counts(h)});
}

std::string TotalScoreChart(const Batch& batch) {
  const Histogram h = TotalScores(batch);
  return Columns({"Total score at the end of the run (skill " + SkillName(batch.skill) + ")", "total score", "runs"},
                 BinLabels(h), {"all runs (" + std::to_string(batch.runs.size()) + ")", "#59a14f", Counts(h)});
}

}  // namespace autoplay::report
