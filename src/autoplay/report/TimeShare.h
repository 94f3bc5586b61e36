#pragma once
// How much of the countdown the won minigames used: a minigame won with time to spare is easy.
#include <string>
#include <vector>

#include "src/autoplay/report/Batch.h"
#include "src/autoplay/report/Charts.h"
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

/// The share of the time limit used by each minigame's wins, by minigame name (sorted).
struct TimeShares {
  std::vector<std::string> minigames;
  std::vector<Box> wins;
};

[[nodiscard]] TimeShares TimeSharesOfWins(const Batch& batch);
/// "time_share.csv": skill, minigame, wins, then the share's fewest, quartiles and most in per cent.
[[nodiscard]] Table TimeShareTable(const std::vector<Batch>& batches);
[[nodiscard]] std::string TimeShareChart(const Batch& batch);

}  // namespace autoplay::report
