#pragma once
// The score panel: turns each minigame result into job points, stars, strikes, bridges and a total.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/game/Jobs.h"
#include "src/game/Trade.h"
#include "src/scoring/JobScore.h"

namespace engine {
class Text;
class TweenAlpha;
class TweenScale;
class TweenTransform;
}  // namespace engine
class GamePanel;
class ScoreDisplayElement;

/// Credits results to jobs and animates the panel; tells the manager when the run is over.
class ScorePanelController : public engine::Component {
 public:
  engine::Ref<ScoreDisplayElement> bridgeRoadElementController;
  engine::Ref<ScoreDisplayElement> pipeElementController;
  engine::Ref<ScoreDisplayElement> roadElementController;
  engine::Ref<ScoreDisplayElement> foundationElementController;
  engine::Ref<ScoreDisplayElement> trussElementController;
  JobScore bridgeRoadScore;
  JobScore foundationScore;
  JobScore pipeScore;
  JobScore roadScore;
  JobScore trussScore;
  int categoryMaxScore = 30;
  int oneStarScore = 10;
  int twoStarScore = 20;
  int threeStarScore = 30;
  int scoreStepValue = 10;
  int lossScoreValue = -5;
  int totalScore = 0;
  engine::Ref<engine::Text> totalScoreText;
  engine::Ref<engine::Text> totalScoreShadowText;
  std::vector<engine::Ref<engine::TweenScale>> strikeScaleTweens;
  std::vector<engine::Ref<engine::TweenTransform>> strikeTransformTweens;
  int currentStrike = 0;
  int maxStrikes = 3;
  bool gameIsOver = false;
  bool fullBridgeCreated = false;
  int fullBridgeCount = 0;
  engine::Ref<engine::TweenAlpha> extraBridgesTween;
  engine::Ref<engine::Text> extraBridgesText;
  /// A tester's aid: the number keys 1 to 5 add a star to a job. Off in play, since the meter
  /// games use the same keys.
  bool debugStarKeys = false;

  /// Credits one result (run as a routine of the game manager).
  engine::Routine ScoreUpdateRoutine(bool success, Trade trade, Jobs job);
  /// Stops a bar animation in progress, slides the panel out and puts the elements' pops back.
  void Hide();
  void Show();
  /// The start of a run: everything back to zero.
  void ResetScores();
  /// Stops the bar and star animation of a crediting in progress.
  void StopCrediting();
  /// The start of a new bridge: job scores and flags back; strikes, total and bridge count kept.
  void ResetForNewBridge();

  [[nodiscard]] JobScore& ScoreOf(Jobs job);
  [[nodiscard]] ScoreDisplayElement* ElementOf(Jobs job) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine FlyStrikeMark(ScoreDisplayElement& element);
  [[nodiscard]] int StarLevelFor(int rawScore) const;
  void ShowTotal();
  void ForEachElement(void (ScoreDisplayElement::*operation)()) const;
  void ResetJobScores();

  float newScoreSliderValue = 0;
  engine::RoutineHandle elementRoutine_;
  engine::Ref<ScoreDisplayElement> currentScoreElement;
  JobScore spareJobScore;
  JobScore* currentJobScore = &spareJobScore;
  GamePanel* tweenPanel = nullptr;
};
ENGINE_REFLECTED(ScorePanelController);
