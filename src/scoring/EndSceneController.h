#pragma once
// The end scene: the bridge as far as it was built, the job icons with stars, the total and the
// buttons that lead on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class Text;
class TweenAlpha;
}  // namespace engine
class EndScoreDisplayElement;

/// Shows each job's bridge piece for its star level in the current bridge look.
class EndSceneController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> bridgeRoadParts;
  std::vector<engine::Ref<engine::GameObject>> pipeParts;
  std::vector<engine::Ref<engine::GameObject>> roadParts;
  std::vector<engine::Ref<engine::GameObject>> foundationParts;
  std::vector<engine::Ref<engine::GameObject>> trussParts;
  engine::Ref<EndScoreDisplayElement> bridgeRoadScoreElement;
  engine::Ref<EndScoreDisplayElement> pipeScoreElement;
  engine::Ref<EndScoreDisplayElement> roadScoreElement;
  engine::Ref<EndScoreDisplayElement> foundationScoreElement;
  engine::Ref<EndScoreDisplayElement> trussScoreElement;
  engine::Ref<engine::Text> totalScoreText;
  engine::Ref<engine::Text> totalScoreText_complete;
  engine::Ref<engine::TweenAlpha> gameButtons_FullBridgeTween;
  engine::Ref<engine::TweenAlpha> gameButtons_GameOverTween;
  engine::Ref<engine::TweenAlpha> endSceneUITween;
  /// Per bridge look, the material of an unfinished truss.
  std::vector<engine::Material> supportMaterials;
  /// Per bridge look, the finished truss; its length is the number of looks.
  std::vector<engine::Ref<engine::GameObject>> goodTrussParts;

  /// Hides every bridge piece, icon, star and button layer.
  void ResetScene();
  /// Shows the pieces for the star levels; advances the look after a completed bridge.
  void SetScene(int bridgeRoadLevel, int pipeLevel, int roadLevel, int foundationLevel, int trussLevel,
                bool bridgeComplete);
  /// Shows the total, the icons with their stars one after another, then the buttons.
  engine::Routine showScoreElements(int bridgeRoadLevel, int pipeLevel, int roadLevel, int foundationLevel,
                                    int trussLevel, bool gameOver, std::string totalScore);

 protected:
  void Start() override;

 private:
  void ForEachElement(void (EndScoreDisplayElement::*operation)()) const;
  [[nodiscard]] int CurrentLook() const;
};
ENGINE_REFLECTED(EndSceneController);
