#pragma once
// A plain text panel with three job scores, for scene wiring.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class TweenPosition;
}  // namespace engine

/// Shows the bridge road, pipe and road scores as text and slides in.
class TempGameOverPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> opScore;
  engine::Ref<engine::Text> labScore;
  engine::Ref<engine::Text> carpScore;
  engine::Ref<engine::Text> engiScore;
  engine::Ref<engine::Text> genScore;
  engine::Ref<engine::TweenPosition> positionTween;

  void Show(int bridgeRoadScore, int foundationScore, int pipeScore, int roadScore, int trussScore);

 protected:
  void Start() override;
};
ENGINE_REFLECTED(TempGameOverPanel);
