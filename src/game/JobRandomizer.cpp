/*
 * Collects the jobs not ignored and draws one of them with equal chance.
 */
#include "src/game/JobRandomizer.h"

#include <vector>

#include "engine/services/Services.h"

Jobs JobRandomizer::GetRandomJob(bool ignoreBridgeRoad, bool ignoreFoundation, bool ignorePipe, bool ignoreRoad,
                                 bool ignoreTruss) {
  // The order must match the values of Jobs, because the index is cast to the job. Ignoring 0 and
  // 2 leaves 1, 3 and 4, and a draw of 1 gives Road.
  const bool ignored[] = {ignoreBridgeRoad, ignoreFoundation, ignorePipe, ignoreRoad, ignoreTruss};
  std::vector<Jobs> remaining;
  for (int j = 0; j < 5; ++j)
    if (!ignored[j]) remaining.push_back(static_cast<Jobs>(j));
  if (remaining.empty()) return Jobs::BridgeRoad;
  return remaining[static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(remaining.size())))];
}
