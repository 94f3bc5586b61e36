#pragma once
// What one autoplay run did: its minigames with their results and credited jobs, and how it ended.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/game/Jobs.h"

namespace autoplay {

/// One finished minigame.
struct MinigameRecord {
  std::string name;
  std::string plan;        // what the bot meant to do: "win", "early", "late", "wrong button", "timeout"
  bool won = false;
  std::string resultType;  // the FailTypes or SuccessTypes name the minigame reported
  Jobs job = Jobs::None;   // the job the result was credited to; None when it could not be told
  int strikes = 0;         // after this result
  int totalScore = 0;      // after this result
  double difficulty = 1;   // the difficulty level it was played at
  double timeLimit = 0;    // seconds on the countdown
  double timeShare = 0;    // share of the countdown used when the result came, 0 to 1
  std::array<int, 5> starLevels{};  // after this result, by Jobs value
};

/// One run from the start button to the end scene.
struct RunRecord {
  int run = 0;
  std::uint64_t seed = 0;
  double skill = 0;
  std::vector<MinigameRecord> minigames;
  std::array<int, 5> starLevels{};  // by Jobs value
  int strikes = 0;
  int totalScore = 0;
  int bridgesCompleted = 0;
  std::string endReason;  // "game over", "bridge complete", or what stopped the run
  double gameSeconds = 0;
};

/// "run 2  #5  RivetRow  won  COMPLETED  -> Truss  (strikes 1, total 40)".
[[nodiscard]] std::string MinigameLine(int run, int index, const MinigameRecord& record);
/// "run 2: game over after 14 minigames (11 won, 3 lost) ...".
[[nodiscard]] std::string RunSummaryLine(const RunRecord& record);
[[nodiscard]] nlohmann::ordered_json RunJson(const RunRecord& record);
[[nodiscard]] std::string JobName(Jobs job);
/// `value` to `decimals` places, so that records print and group the same on every machine.
[[nodiscard]] double Rounded(double value, int decimals);

}  // namespace autoplay
