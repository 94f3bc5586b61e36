#pragma once
// One job's numbers on the score panel.
#include "engine/core/Reflection.h"

/// Raw points and earned stars of one job.
struct JobScore {
  int rawScore = 0;
  /// Stars earned, 0 to 3; only rises until a reset.
  int currentStarLevel = 0;
  int sliderScore = 0;

  void Reset() { rawScore = currentStarLevel = sliderScore = 0; }
};
ENGINE_REFLECTED(JobScore);
ENGINE_RECORD_DECLARE(JobScore)
