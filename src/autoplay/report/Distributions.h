#pragma once
// How long a bridge takes, in minigames, and what total scores the runs end with.
#include <string>
#include <vector>

#include "src/autoplay/report/Batch.h"
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

/// Runs counted by a value, in bins of `width` from `first` on; `runs[i]` holds values in
/// [first + i·width, first + (i + 1)·width).
struct Histogram {
  int first = 0;
  int width = 1;
  std::vector<int> runs;
};

/// Minigames played in each run that built a bridge, one bin per count.
[[nodiscard]] Histogram MinigamesPerBridge(const Batch& batch);
/// The total scores the runs ended with, in about twenty bins of a round width.
[[nodiscard]] Histogram TotalScores(const Batch& batch);
/// `values` in bins of `width`, from the bin holding the smallest to the one holding the largest.
[[nodiscard]] Histogram Binned(const std::vector<int>& values, int width);

/// "bridge_minigames.csv": skill, minigames, runs.
[[nodiscard]] Table MinigamesPerBridgeTable(const std::vector<Batch>& batches);
/// "total_score.csv": skill, from (inclusive), to (exclusive), runs.
[[nodiscard]] Table TotalScoreTable(const std::vector<Batch>& batches);
[[nodiscard]] std::string MinigamesPerBridgeChart(const Batch& batch);
[[nodiscard]] std::string TotalScoreChart(const Batch& batch);

}  // namespace autoplay::report
