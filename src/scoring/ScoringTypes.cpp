#include "src/scoring/ScoringTypes.h"

#include "engine/core/Reflection.h"
#include "src/scoring/EndSceneController.h"
#include "src/scoring/EndScoreDisplayElement.h"
#include "src/scoring/EndingPopUp.h"
#include "src/scoring/JobScore.h"
#include "src/scoring/ScoreDisplayElement.h"
#include "src/scoring/ScorePanelController.h"

void RegisterScoringTypes() {
  engine::Register<EndScoreDisplayElement>();
  engine::Register<EndSceneController>();
  engine::Register<JobScore>();
  engine::Register<EndingPopUp>();
  engine::Register<ScorePanelController>();
  engine::Register<ScoreDisplayElement>();
}
