/*
 * Plays the requested runs skill by skill through one Autopilot, so runs after the first carry on
 * in the same world. Minigame lines are written from the callback while a run is still going; its
 * summary or JSON object follows once PlayRun returns, and then the end reason decides whether to
 * go on.
 */
#include "src/autoplay/Autoplay.h"

#include <exception>
#include <ostream>

#include "src/autoplay/Autopilot.h"

namespace autoplay {

int RunAutoplay(engine::World& world, const AutoplayOptions& options, std::ostream& out) {
  try {
    Autopilot pilot(world, options);
    const std::vector<float> skills = options.skills.empty() ? std::vector<float>{options.skill} : options.skills;
    for (const float skill : skills)
      for (int run = 1; run <= options.runs; ++run) {
        int index = 0;
        const RunRecord record = pilot.PlayRun(run, skill, [&](const MinigameRecord& m) {
          if (!options.json) out << MinigameLine(run, ++index, m) << "\n";
        });
        if (options.json) out << RunJson(record).dump() << "\n";
        else out << RunSummaryLine(record) << "\n";
        out.flush();
        if (options.onRun) options.onRun(record);
        if (record.endReason == "stopped") return 130;
        // Position 0 makes this a prefix test, so a reason with details after "stalled" counts
        // too.
        if (record.endReason.rfind("stalled", 0) == 0) return 1;
      }
  } catch (const std::exception& e) {
    out.flush();
    engine::Log::Error(std::string("autoplay: ") + e.what());
    return 1;
  }
  return 0;
}

}  // namespace autoplay
