/*
 * Registers the three numbers of a job's score for reflection.
 */
#include "src/scoring/JobScore.h"

ENGINE_RECORD(JobScore) {
  type.Field("rawScore", &JobScore::rawScore)
      .Field("currentStarLevel", &JobScore::currentStarLevel)
      .Field("sliderScore", &JobScore::sliderScore);
}
