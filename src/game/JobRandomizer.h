#pragma once
// The random job added to a minigame's candidates.
#include "src/game/Jobs.h"

/// Draws a job that does not yet have three stars.
class JobRandomizer {
 public:
  /// One of the five jobs whose ignore flag is clear, drawn uniformly; BridgeRoad when all are set.
  [[nodiscard]] static Jobs GetRandomJob(bool ignoreBridgeRoad, bool ignoreFoundation, bool ignorePipe, bool ignoreRoad,
                                         bool ignoreTruss);
};
