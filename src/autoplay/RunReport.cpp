/*
 * Formats finished records as text lines or as JSON without changing them. Both forms take job
 * names from JobName and treat the index into the five star levels as a Jobs value, so the order
 * of that enum decides which name each level gets.
 */
#include "src/autoplay/RunReport.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Reflection.h"

namespace autoplay {

// Relies on the enum being written as a JSON string; get throws for another type.
std::string JobName(Jobs job) { return engine::WriteValue(job).get<std::string>(); }

double Rounded(double value, int decimals) {
  // For 2.346 and 2 decimals the scale is 100: 234.6 rounds to 235, giving 2.35. Halves round away
  // from zero.
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

namespace {

nlohmann::ordered_json StarsJson(const std::array<int, 5>& levels) {
  nlohmann::ordered_json stars = nlohmann::ordered_json::object();
  for (int j = 0; j < 5; ++j) stars[JobName(static_cast<Jobs>(j))] = levels[static_cast<std::size_t>(j)];
  return stars;
}

}  // namespace

std::string MinigameLine(int run, int index, const MinigameRecord& r) {
  char line[256];
  // Widths such as %-15s pad short names but do not cut long ones, which push the later columns
  // right; snprintf ends the line at 255 characters.
  std::snprintf(line, sizeof line, "run %d  #%-3d %-15s %-5s %-17s -> %-10s (plan %s; strikes %d, total %d)", run, index,
                r.name.c_str(), r.won ? "won" : "lost", r.resultType.c_str(), JobName(r.job).c_str(), r.plan.c_str(),
                r.strikes, r.totalScore);
  return line;
}

std::string RunSummaryLine(const RunRecord& r) {
  int won = 0;
  for (const auto& m : r.minigames) won += m.won ? 1 : 0;
  std::string stars;
  for (int j = 0; j < 5; ++j)
    stars += (j ? " " : "") + JobName(static_cast<Jobs>(j)) + " " + std::to_string(r.starLevels[static_cast<std::size_t>(j)]);
  char line[512];
  // Lost is what remains of the total: 14 minigames with 11 won give 3. The cast keeps the result
  // a size_t, as %zu requires.
  std::snprintf(line, sizeof line,
                "run %d: %s after %zu minigames (%d won, %zu lost); stars %s; strikes %d; total %d; bridges %d; %.0f s; skill %g",
                r.run, r.endReason.c_str(), r.minigames.size(), won, r.minigames.size() - static_cast<std::size_t>(won),
                stars.c_str(), r.strikes, r.totalScore, r.bridgesCompleted, r.gameSeconds, r.skill);
  return line;
}

nlohmann::ordered_json RunJson(const RunRecord& r) {
  nlohmann::ordered_json minigames = nlohmann::ordered_json::array();
  nlohmann::ordered_json credited = nlohmann::ordered_json::object();
  // Starting at 0 lists jobs that got no credit and gives the get<int> below a number to read.
  for (int j = 0; j < 5; ++j) credited[JobName(static_cast<Jobs>(j))] = 0;
  for (const auto& m : r.minigames) {
    minigames.push_back({{"name", m.name}, {"plan", m.plan}, {"result", m.won ? "won" : "lost"},
                         {"resultType", m.resultType}, {"job", JobName(m.job)}, {"strikes", m.strikes},
                         {"totalScore", m.totalScore}, {"difficulty", m.difficulty}, {"timeLimit", m.timeLimit},
                         {"timeShare", m.timeShare}, {"starLevels", StarsJson(m.starLevels)}});
    // Results without a known job are left out, so the counts can add up to less than the number
    // of minigames.
    if (m.job != Jobs::None) credited[JobName(m.job)] = credited[JobName(m.job)].get<int>() + 1;
  }
  return {{"run", r.run},
          {"seed", r.seed},
          {"minigames", minigames},
          {"creditedJobs", credited},
          {"starLevels", StarsJson(r.starLevels)},
          {"strikes", r.strikes},
          {"totalScore", r.totalScore},
          {"bridgesCompleted", r.bridgesCompleted},
          {"endReason", r.endReason},
          {"gameSeconds", r.gameSeconds},
          {"skill", r.skill}};
}

}  // namespace autoplay
