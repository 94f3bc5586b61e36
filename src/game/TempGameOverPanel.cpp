/*
 * Writes three of the five job scores into text labels and plays one position tween, forward to
 * show the panel and in reverse at the start. Each reference is tested on its own, so a scene may
 * wire only some of them.
 */
#include "src/game/TempGameOverPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/toolkit/TweenPosition.h"
#include "engine/ui/Text.h"

void TempGameOverPanel::Start() {
  if (positionTween) positionTween->PlayReverse();
}

// The label names do not follow the scores: opScore takes bridge road, labScore pipe and carpScore
// road.
void TempGameOverPanel::Show(int bridgeRoadScore, int /*foundationScore*/, int pipeScore, int roadScore,
                             int /*trussScore*/) {
  if (opScore) opScore->text = "Bridge Road Score: " + std::to_string(bridgeRoadScore);
  if (labScore) labScore->text = "Pipe Score: " + std::to_string(pipeScore);
  if (carpScore) carpScore->text = "Road Score: " + std::to_string(roadScore);
  // The two labels without a score are emptied so that no text from the scene remains in them.
  if (engiScore) engiScore->text.clear();
  if (genScore) genScore->text.clear();
  if (positionTween) positionTween->PlayForward();
}

ENGINE_COMPONENT(TempGameOverPanel) {
  type.Field("opScore", &TempGameOverPanel::opScore)
      .Field("labScore", &TempGameOverPanel::labScore)
      .Field("carpScore", &TempGameOverPanel::carpScore)
      .Field("engiScore", &TempGameOverPanel::engiScore)
      .Field("genScore", &TempGameOverPanel::genScore)
      .Field("positionTween", &TempGameOverPanel::positionTween);
}
