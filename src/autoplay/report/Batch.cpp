/*
 * Sorts run records into batches of one skill and draws the names and star levels that reports
 * need out of them.
 */
#include "src/autoplay/report/Batch.h"

#include <algorithm>
#include <set>

#include "src/autoplay/report/Svg.h"

namespace autoplay::report {

std::vector<Batch> BySkill(const std::vector<RunRecord>& runs) {
  std::vector<Batch> batches;
  for (const auto& run : runs) {
    // Skills are compared exactly, so two nearly equal values make two batches.
    auto it = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) { return b.skill == run.skill; });
    if (it == batches.end()) it = batches.insert(batches.end(), Batch{run.skill, {}});
    it->runs.push_back(run);
  }
  return batches;
}

std::string SkillName(double skill) { return Number(skill, 4); }

std::array<int, 5> StarsBefore(const RunRecord& run, std::size_t index) {
  // `at` throws when `index` is more than one past the last minigame.
  return index == 0 ? std::array<int, 5>{} : run.minigames.at(index - 1).starLevels;
}

std::vector<std::string> MinigameNames(const Batch& batch) {
  std::set<std::string> names;
  for (const auto& run : batch.runs)
    for (const auto& m : run.minigames) names.insert(m.name);
  return {names.begin(), names.end()};
}

}  // namespace autoplay::report
