#pragma once
// The runs of a report grouped by the skill they were played at.
#include <string>
#include <vector>

#include "src/autoplay/RunReport.h"

namespace autoplay::report {

/// The runs played at one skill, in the order they were played.
struct Batch {
  double skill = 0;
  std::vector<RunRecord> runs;
};

/// `runs` split by skill, the skills in the order they first appear.
[[nodiscard]] std::vector<Batch> BySkill(const std::vector<RunRecord>& runs);
/// "0.9": a skill as the report prints it.
[[nodiscard]] std::string SkillName(double skill);
/// The star levels before minigame `index` of `run` (from 0): all zero before the first.
[[nodiscard]] std::array<int, 5> StarsBefore(const RunRecord& run, std::size_t index);
/// The names of the minigames played in `batch`, sorted.
[[nodiscard]] std::vector<std::string> MinigameNames(const Batch& batch);

}  // namespace autoplay::report
