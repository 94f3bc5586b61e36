#pragma once
// The one driver of play: the run of minigames, the countdown, difficulty, pause, restart and
// new bridge.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/game/Jobs.h"

namespace engine {
struct Template;
class Camera;
class GameObject;
class Slider;
class UITweener;
}  // namespace engine
class MiniGameBase;
class GamePanel;
class IntroText;
class ScorePanelController;
class EndSceneController;
namespace Quorvell::Venmark {
class TweenPosition_VM;
}
class TweenSlider;

/// Loads, starts and scores one minigame after another, and runs the flows that leave a run.
class GameManager : public engine::Component {
 public:
  /// The shared instance: the first manager created; later copies destroy their object.
  static engine::Ref<GameManager> instance;

  engine::Ref<engine::Camera> nonGameCamera;
  engine::Ref<engine::Camera> endSceneCamera;
  engine::Ref<MiniGameBase> currentMinigame;
  std::vector<std::string> allMinigameNames;
  bool shuffleGames = false;
  int currentMinigameIndex = 0;
  float currentDifficultyLevel = 1;
  float difficultyIncreaseStepValue = 0.1f;
  float minimumDifficultyLevel = 0.5f;
  int gamesPerSpeedUp = 3;
  engine::Ref<GamePanel> minigameResultPanel;
  engine::Ref<GamePanel> introPanel;
  engine::Ref<GamePanel> startPanel;
  engine::Ref<GamePanel> speedUpPanel;
  engine::Ref<GamePanel> returnToMenuPanel;
  engine::Ref<GamePanel> gameOverPanel;
  engine::Ref<GamePanel> bridgeCreatedPanel;
  engine::Ref<GamePanel> newBridgePanel;
  engine::Ref<Quorvell::Venmark::TweenPosition_VM> gameUITween;
  engine::Ref<ScorePanelController> scorePanelController;
  engine::Ref<engine::GameObject> endSceneObject;
  engine::Ref<EndSceneController> endSceneController;
  engine::Ref<engine::Slider> gameTimerSlider;
  engine::Ref<TweenSlider> gameTimerSliderTween;
  engine::Ref<GamePanel> pausedPanel;
  engine::Ref<engine::UITweener> pauseButtonTween;
  engine::Ref<IntroText> introText;

  void StartButton_OnClick();
  /// Activates and starts the loaded minigame under its time limit.
  void StartNextMinigame();
  /// Computes the time limit from the difficulty and fills the countdown bar, held still.
  void SetGameTimer(float baseTimeLimit, float minTimeLimit);
  /// Starts the countdown (called by the minigame after its start delay).
  void StartGameTime();
  /// The countdown ran out: the current minigame fails with a timeout.
  void TimerRanOut();
  /// Freezes the countdown and runs the end-of-minigame sequence for `endedGame`.
  void EndCurrentMinigame(MiniGameBase& endedGame);
  /// One difficulty step.
  void IncreaseDifficulty();
  /// Stops the countdown bar where it is and resets the minigame.
  void ResetMinigame(MiniGameBase& minigame);
  void ShowGameResultPanel(const std::string& resultSprite);
  void HideGameResultsPanel();
  /// Loads the template "Minigames/<name>" and makes `currentMinigame` its instance.
  engine::Routine LoadMinigame(std::string name);
  /// Decodes the minigame's win and fail pictures while it loads, not in the frame it ends.
  void PrepareResultPictures(const MiniGameBase& minigame);

  void PauseButton_OnTap();
  void ResetButton_OnClick();
  void RestartButton_OnClick();
  void ResetButton_PauseMenu_OnTap();
  void RestartButton_PauseMenu_OnTap();
  void StartNewBridge_OnTap();
  void ResetToStartState();
  void ResetForNewBridge();

  [[nodiscard]] float currentGameTimeLimit() const { return currentGameTimeLimit_; }
  [[nodiscard]] bool isPaused() const { return isPaused_; }
  [[nodiscard]] bool gameResultsShowing() const { return gameResultsShowing_; }
  [[nodiscard]] int gamesPlayedSinceLastSpeedUp() const { return gamesPlayedSinceLastSpeedUp_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine startRoutine();
  engine::Routine EndMinigameRoutine(engine::Ref<MiniGameBase> endedGame);
  engine::Routine PauseToggleRoutine();
  engine::Routine restartRoutine();
  engine::Routine RestartMinigames();
  engine::Routine startNewBridgeRoutine();
  void TearDownCurrentMinigame();
  /// Hides every panel the run's results bring up, for a run that is left while one shows.
  void PutAwayRunPanels();
  /// Stops the result being shown and its crediting, for a pause-menu restart or return to menu.
  void AbandonResult();
  void DestroyActiveMinigames();
  void ShuffleMinigames();
  void StepDifficulty();
  [[nodiscard]] Jobs ChooseCreditedJob(const MiniGameBase& endedGame) const;
  void OpenEndScene(bool fullBridgeCreated);
  void SlidePauseButton(bool in);

  int gamesPlayedSinceLastSpeedUp_ = 0;
  float currentGameTimeLimit_ = 0;
  bool isPaused_ = false;
  bool inPauseRoutine_ = false;
  bool gameResultsShowing_ = false;
  engine::RoutineHandle endMinigameRoutineHandle_;
  engine::RoutineHandle scoreRoutineHandle_;
  bool clickedStart_ = false;
  bool clickedReset_ = false;
  bool clickedNewBridge_ = false;
  /// Every minigame template loaded so far, held so that the asset cache keeps it parsed: a run
  /// plays the same few templates again and again.
  std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>> loadedTemplates_;
};
ENGINE_REFLECTED(GameManager);
