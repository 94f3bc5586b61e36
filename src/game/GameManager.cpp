/*
 * Drives a whole run: it loads one minigame at a time from a template, starts and times it,
 * credits its result, then goes on to the next or to the end scene. The start routine loads and
 * starts the first; EndCurrentMinigame launches the routine that scores, destroys and replaces
 * each one after that. These routines share the current minigame, its index in the name list and
 * the difficulty level. Button handlers use clicked flags to keep a second tap from starting the
 * same sequence twice, and a restart from the pause menu stops the result routines before anything
 * is reset.
 */
#include "src/game/GameManager.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/services/Services.h"
#include "engine/toolkit/TweenerExtensions.h"
#include "engine/toolkit/UITweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/ShowAhead.h"
#include "engine/ui/Slider.h"
#include "src/game/GamePanel.h"
#include "src/game/IntroText.h"
#include "src/game/JobRandomizer.h"
#include "src/util/ListExtensions.h"
#include "src/minigames/MiniGameBase.h"
#include "src/scoring/EndSceneController.h"
#include "src/scoring/ScorePanelController.h"
#include "src/tasks/RoutineUtilities.h"
#include "src/tween/TweenPosition_VM.h"
#include "src/tween/TweenSlider.h"

engine::Ref<GameManager> GameManager::instance;

namespace {

void SwitchCamera(const engine::Ref<engine::Camera>& camera, bool on) {
  if (camera) camera->SetEnabled(on);
}

// Runs a member function without arguments on the target and does nothing when the reference
// yields null, so a panel left unset is skipped and the calling routine carries on.
template <class T>
void Call(const engine::Ref<T>& target, void (T::*operation)()) {
  if (T* t = target.Get()) (t->*operation)();
}

}  // namespace

// The first manager to wake becomes the instance; a later one destroys its own object and returns
// before touching the settings.
void GameManager::Awake() {
  if (instance && instance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  // Written only when the key is absent, so a stored value survives the next launch.
  if (!engine::Settings().HasKey("CurrentBridge")) engine::Settings().SetInt("CurrentBridge", 0);
}

void GameManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the manager that stays.
  if (instance.Get() == this) instance.Reset();
}

void GameManager::Start() {
  // Keeps a duplicate from showing panels or shuffling, should its Start still run.
  if (instance.Get() != this) return;
  Call(startPanel, &GamePanel::Show);
  // The intro, result and end panels would otherwise read and decode their pictures as they slide in.
  StartRoutine(engine::PrepareSceneToShow(world()));
  // Has to come before the first load, because startRoutine takes the name at index 0 of the
  // shuffled list.
  if (shuffleGames) ShuffleMinigames();
  SwitchCamera(nonGameCamera, true);
  gamesPlayedSinceLastSpeedUp_ = 0;
  currentMinigameIndex = 0;
}

// ---- a run ------------------------------------------------------------------------------------

void GameManager::StartButton_OnClick() {
  // clickedStart_ stays set for the rest of the run; restartRoutine and startNewBridgeRoutine
  // clear it again.
  if (clickedStart_ || engine::Device::isSplashShowing()) return;
  StartRoutine("startRoutine", startRoutine());
  clickedStart_ = true;
}

// Brings the intro panel in before the start panel leaves, then loads the first minigame behind
// it. The minigame is started before the intro panel is hidden, so the panel gives way to a game
// already set up.
engine::Routine GameManager::startRoutine() {
  Call(introText, &IntroText::PickRandomLine);
  Call(introPanel, &GamePanel::Show);
  co_await engine::WaitForSeconds(0.5f);
  Call(startPanel, &GamePanel::Hide);
  co_await engine::WaitForSeconds(1.5f);
  // An empty name list makes at() throw std::out_of_range here instead of reading past the end.
  co_await LoadMinigame(allMinigameNames.at(static_cast<std::size_t>(currentMinigameIndex)));
  co_await engine::WaitForSeconds(1.5f);
  StartNextMinigame();
  Call(introPanel, &GamePanel::Hide);
  if (gameUITween) gameUITween->PlayForward();
  SlidePauseButton(true);
}

void GameManager::PrepareResultPictures(const MiniGameBase& minigame) {
  // The result panel is given its picture only as the minigame ends; the next load's unloading of
  // unused assets frees the one not shown.
  for (const std::string* picture : {&minigame.winSprite, &minigame.failSprite}) {
    if (picture->empty()) continue;
    try {
      engine::DecodeAhead(world(), *engine::LoadTexture(world(), *picture));
    } catch (const engine::AssetError&) {
      // reported by the result panel, which shows nothing in its place
    }
  }
}

// Takes the name by value because the coroutine outlives the call and the list may be reshuffled
// while it waits. It leaves the new minigame in currentMinigame, not yet started, and does not
// remove a previous one: callers destroy that first.
engine::Routine GameManager::LoadMinigame(std::string name) {
  auto& resources = world().Service<engine::Resources>();
  resources.UnloadUnusedAssets();
  const std::string path = "Minigames/" + name;
  const std::shared_ptr<engine::TemplateRequest> request = resources.LoadTemplateAsync(path);
  while (!request->isDone) co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Cleared before the checks below, so a failed load cannot leave the previous minigame to be
  // started again.
  currentMinigame.Reset();
  // A missing template or one without a minigame would leave the run waiting for ever: say which.
  if (!request->asset) {
    throw std::runtime_error("minigame template \"" + path + "\" could not be loaded: " + request->error);
  }
  // Keeps a shared pointer to the template under its name; loading the same name again replaces
  // the entry.
  loadedTemplates_[name] = request->asset;
  engine::GameObject& created = engine::Instantiate(world(), *request->asset);
  // Built hidden and shown by StartNextMinigame: its pictures are read now, not in that frame.
  engine::PrepareToShow(created);
  currentMinigame = created.GetComponent<MiniGameBase>();
  if (!currentMinigame) {
    // The instance already exists in the world, so it is removed before the exception leaves the
    // routine.
    engine::Destroy(created);
    throw std::runtime_error("minigame template \"" + path + "\" has no minigame component on its root");
  }
  PrepareResultPictures(*currentMinigame);
  // One more strike ends the run, and the end scene's menu button leads under this cover: decoded
  // in this load frame, it stalls neither the end scene's first frame nor the cover's.
  if (scorePanelController && scorePanelController->currentStrike + 1 >= scorePanelController->maxStrikes)
    Call(returnToMenuPanel, &GamePanel::PrepareShow);
  co_await engine::WaitForSeconds(0.1f);
}

// Needs a finished LoadMinigame. It sets the time limit but does not start the countdown, which
// waits for StartGameTime.
void GameManager::StartNextMinigame() {
  MiniGameBase* minigame = currentMinigame.Get();
  if (!minigame) {
    engine::Log::Error("GameManager: no minigame loaded to start");
    return;
  }
  minigame->ActivateGame();
  minigame->StartMinigame();
  SetGameTimer(minigame->baseTimeLimit, minigame->minTimeLimit);
  SwitchCamera(nonGameCamera, false);
}

// The limit is the base time multiplied by the difficulty level, but not less than the minigame's
// minimum. With a base of 5 and a level of 0.8 it is 4 seconds; a minimum of 4.5 would raise it to
// 4.5.
void GameManager::SetGameTimer(float baseTimeLimit, float minTimeLimit) {
  currentGameTimeLimit_ = currentDifficultyLevel * baseTimeLimit;
  if (currentGameTimeLimit_ < minTimeLimit) currentGameTimeLimit_ = minTimeLimit;
  if (gameTimerSlider) {
    gameTimerSlider->SetValue(1);
    gameTimerSlider->SetEnabled(false);
  }
  if (gameTimerSliderTween) gameTimerSliderTween->duration = currentGameTimeLimit_;
}

// Plays the bar's tween backwards from full to empty over the duration SetGameTimer stored, so
// that call has to come first.
void GameManager::StartGameTime() {
  if (gameTimerSliderTween) engine::UITweenerExtensions::PlayReverse_FromBeginning(*gameTimerSliderTween);
}

// Only passes the news on: the minigame itself decides what running out of time means.
void GameManager::TimerRanOut() {
  if (MiniGameBase* minigame = currentMinigame.Get()) minigame->TellMeTimeIsUp();
}

void GameManager::EndCurrentMinigame(MiniGameBase& endedGame) {
  // The handle is kept so that AbandonResult can stop the routine at any of its waits.
  endMinigameRoutineHandle_ = StartRoutine("EndMinigameRoutine", EndMinigameRoutine(engine::Ref<MiniGameBase>(endedGame)));
  if (gameTimerSliderTween) gameTimerSliderTween->SetEnabled(false);
}

// Holds a Ref and not a plain reference, because the minigame can be destroyed during the waits.
engine::Routine GameManager::EndMinigameRoutine(engine::Ref<MiniGameBase> endedGame) {
  ++gamesPlayedSinceLastSpeedUp_;
  ShowGameResultPanel(endedGame->success ? endedGame->winSprite : endedGame->failSprite);
  engine::PlaySound(endedGame->success ? "Sounds/Win" : "Sounds/Fail");
  co_await engine::WaitForSeconds(1.8f);

  if (!endedGame) co_return;  // torn down by a restart or a return to the menu: nothing to score
  ResetMinigame(*endedGame);
  if (MiniGameBase* current = currentMinigame.Get()) current->EndMinigame();
  const Jobs job = ChooseCreditedJob(*endedGame);
  // Read after ResetMinigame, as are the trade and the jobs, so a minigame's ResetGame has to
  // leave its result and job fields untouched.
  const bool success = endedGame->success;
  ScorePanelController& score = *scorePanelController;
  // ChooseCreditedJob has already run, so the job was picked from the star levels as they stood
  // before this result. The crediting is a routine of its own, hence the second handle.
  scoreRoutineHandle_ = StartRoutine(score.ScoreUpdateRoutine(success, endedGame->trade, job));
  co_await engine::WaitForRoutine(scoreRoutineHandle_);

  // Game over is tested first, so its panel is the one shown if both flags are set.
  if (score.gameIsOver) {
    Call(gameOverPanel, &GamePanel::Show);
    co_await engine::WaitForSeconds(1);
    co_await engine::WaitForSeconds(0.75f);
  } else if (score.fullBridgeCreated) {
    Call(bridgeCreatedPanel, &GamePanel::Show);
    engine::PlaySound("Sounds/BridgeBuilt");
    co_await engine::WaitForSeconds(1);
    co_await engine::WaitForSeconds(0.75f);
  } else {
    co_await engine::WaitForSeconds(0.75f);
  }

  // Looked up again after the waits, since currentMinigame may have changed or gone in the
  // meantime.
  if (MiniGameBase* current = currentMinigame.Get(); current && current->gameActive) {
    current->DeactivateGame();
    SwitchCamera(nonGameCamera, true);
    engine::Destroy(current->gameObject());
  }
  // Wraps round to replay the list in the same order: with 12 names, index 11 is followed by 0. No
  // shuffle happens here.
  if (++currentMinigameIndex >= static_cast<int>(allMinigameNames.size())) currentMinigameIndex = 0;

  if (score.gameIsOver || score.fullBridgeCreated) {
    // The end scene is switched on and filled in while the game over or bridge panel is still up;
    // the panel is hidden only afterwards.
    if (endSceneObject) endSceneObject->SetActive(true);
    co_await engine::WaitForSeconds(0.05f);
    OpenEndScene(score.fullBridgeCreated);
    co_await engine::WaitForSeconds(0.5f);
    score.Hide();
    if (score.gameIsOver) Call(gameOverPanel, &GamePanel::Hide);
    else Call(bridgeCreatedPanel, &GamePanel::Hide);
    co_await engine::WaitForSeconds(0.5f);
    if (endSceneController)
      StartRoutine(endSceneController->showScoreElements(
          score.bridgeRoadScore.currentStarLevel, score.pipeScore.currentStarLevel, score.roadScore.currentStarLevel,
          score.foundationScore.currentStarLevel, score.trussScore.currentStarLevel, score.gameIsOver,
          std::to_string(score.totalScore)));
    // The run stops here with no minigame loaded; a restart or a new bridge has to begin the next
    // one.
    co_return;
  }

  // Loads while the result panel is still showing, and hides the panel once the new minigame is
  // ready.
  co_await LoadMinigame(allMinigameNames.at(static_cast<std::size_t>(currentMinigameIndex)));
  co_await engine::WaitForSeconds(0.1f);
  HideGameResultsPanel();
  // The counter went up at the top of this routine, so with gamesPerSpeedUp at 5 the fifth result
  // fails this test and goes on to the speed-up.
  if (gamesPlayedSinceLastSpeedUp_ < gamesPerSpeedUp) {
    score.Hide();
    StartNextMinigame();
    co_return;
  }
  Call(speedUpPanel, &GamePanel::Show);
  engine::PlaySound("Sounds/SpeedUp");
  // Has to precede StartNextMinigame, which works out the new time limit from the level set here.
  StepDifficulty();
  co_await engine::WaitForSeconds(1);
  Call(speedUpPanel, &GamePanel::Hide);
  gamesPlayedSinceLastSpeedUp_ = 0;
  score.Hide();
  StartNextMinigame();
}

// The button only works while it is on screen, so a key bound to it cannot pause the menus.
void GameManager::SlidePauseButton(bool in) {
  if (!pauseButtonTween) return;
  if (in) pauseButtonTween->PlayForward();
  else pauseButtonTween->PlayReverse();
  if (auto* button = pauseButtonTween->gameObject().GetComponent<engine::Button>()) button->interactable = in;
}

// Turns the end scene's camera on before the other goes off. It also hides the result panel,
// because the end of a run returns before reaching the hide used between minigames.
void GameManager::OpenEndScene(bool fullBridgeCreated) {
  const ScorePanelController& score = *scorePanelController;
  if (endSceneController)
    endSceneController->SetScene(score.bridgeRoadScore.currentStarLevel, score.pipeScore.currentStarLevel,
                                 score.roadScore.currentStarLevel, score.foundationScore.currentStarLevel,
                                 score.trussScore.currentStarLevel, fullBridgeCreated);
  SwitchCamera(endSceneCamera, true);
  SwitchCamera(nonGameCamera, false);
  if (gameUITween) gameUITween->PlayReverse();
  SlidePauseButton(false);
  HideGameResultsPanel();
}

// Draws with equal chances from the jobs the minigame names, plus one from JobRandomizer if it
// asks for a random job. With job set, job2 None and appliesToRandomJob true, count is 2 and the
// index is 0 or 1.
Jobs GameManager::ChooseCreditedJob(const MiniGameBase& endedGame) const {
  // At most three, kept on the stack: the result is credited in a playing frame.
  std::array<Jobs, 3> candidates{};
  std::size_t count = 0;
  if (endedGame.job != Jobs::None) candidates[count++] = endedGame.job;
  if (endedGame.job2 != Jobs::None) candidates[count++] = endedGame.job2;
  if (endedGame.appliesToRandomJob) {
    const ScorePanelController& s = *scorePanelController;
    // The flags mark the bars that already hold three stars. Their order, with foundation second,
    // differs from the order the end scene calls use, so the arguments cannot be copied from one
    // to the other.
    candidates[count++] = JobRandomizer::GetRandomJob(
        s.bridgeRoadScore.currentStarLevel >= 3, s.foundationScore.currentStarLevel >= 3,
        s.pipeScore.currentStarLevel >= 3, s.roadScore.currentStarLevel >= 3, s.trussScore.currentStarLevel >= 3);
  }
  if (count == 0) {
    // A template fault: credit something rather than drop the result, and say so.
    engine::Log::Error("GameManager: minigame " + endedGame.gameObject().name +
                       " names no job and no random job; crediting BridgeRoad");
    return Jobs::BridgeRoad;
  }
  return candidates[static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(count)))];
}

void GameManager::IncreaseDifficulty() { StepDifficulty(); }

// Takes a fraction of the current level, so each step is smaller than the last: with a step value
// of 0.1 the level goes 1, 0.9, 0.81. A lower level means shorter time limits, and the minimum
// stops the fall.
void GameManager::StepDifficulty() {
  currentDifficultyLevel -= currentDifficultyLevel * difficultyIncreaseStepValue;
  if (currentDifficultyLevel < minimumDifficultyLevel) currentDifficultyLevel = minimumDifficultyLevel;
}

void GameManager::ResetMinigame(MiniGameBase& minigame) {
  if (gameTimerSliderTween) gameTimerSliderTween->SetEnabled(false);
  minigame.ResetGame();
}

void GameManager::ShowGameResultPanel(const std::string& resultSprite) {
  engine::Log::Info(resultSprite);
  if (GamePanel* panel = minigameResultPanel.Get()) {
    // Set before Show, so that the panel comes up with this result and not the previous one.
    panel->imagePath = resultSprite;
    panel->Show();
  }
  // Set even without a panel; the restart paths read it to decide whether there is a result to
  // hide.
  gameResultsShowing_ = true;
}

void GameManager::HideGameResultsPanel() {
  Call(minigameResultPanel, &GamePanel::Hide);
  gameResultsShowing_ = false;
}

void GameManager::ShuffleMinigames() { ListExtensions::Shuffle(allMinigameNames); }

// ---- pause, restart, return to menu, new bridge --------------------------------------------------

void GameManager::PauseButton_OnTap() {
  // A tap during the half second of opening or closing is dropped, so two toggles cannot overlap.
  if (inPauseRoutine_) return;
  StartRoutine(PauseToggleRoutine());
}

// Waits in real seconds, because a wait in game time would never end while timeScale is 0. Pausing
// freezes the game before the panel appears; resuming lets time run only after the panel has had
// its half second to leave.
engine::Routine GameManager::PauseToggleRoutine() {
  inPauseRoutine_ = true;
  if (isPaused_) {
    isPaused_ = false;
    Call(pausedPanel, &GamePanel::Hide);
    co_await RoutineUtilities::WaitForRealSeconds(0.5f);
    engine::Time().timeScale = 1;
  } else {
    engine::Time().timeScale = 0;
    isPaused_ = true;
    Call(pausedPanel, &GamePanel::Show);
    co_await RoutineUtilities::WaitForRealSeconds(0.5f);
  }
  inPauseRoutine_ = false;
}

void GameManager::ResetButton_OnClick() {
  // All four restart and reset handlers share this flag, so whichever is tapped first blocks the
  // others until its routine clears it.
  if (clickedReset_) return;
  StartRoutine("restartRoutine", restartRoutine());
  clickedReset_ = true;
}

void GameManager::RestartButton_OnClick() {
  if (clickedReset_) return;
  StartRoutine("RestartMinigames", RestartMinigames());
  clickedReset_ = true;
}

// The pause-menu buttons wait for the menu to finish opening: while the toggle runs it would ignore
// the close, leaving the game frozen under a cover that waits for game time.
void GameManager::ResetButton_PauseMenu_OnTap() {
  if (clickedReset_ || inPauseRoutine_) return;
  // The game is paused here, so this toggle resumes it. The restart routine waits in game time and
  // therefore moves past its first wait only once timeScale is back at 1.
  PauseButton_OnTap();
  AbandonResult();
  // Stops the bar now, so that it does not go on counting down when time resumes behind the cover.
  if (gameTimerSliderTween) gameTimerSliderTween->SetEnabled(false);
  StartRoutine("restartRoutine", restartRoutine());
  clickedReset_ = true;
}

void GameManager::RestartButton_PauseMenu_OnTap() {
  if (clickedReset_ || inPauseRoutine_) return;
  PauseButton_OnTap();
  // The result routines have to be stopped before the restart begins, or they would go on to load
  // or score a minigame alongside it.
  AbandonResult();
  if (gameTimerSliderTween) gameTimerSliderTween->SetEnabled(false);
  StartRoutine("RestartMinigames", RestartMinigames());
  clickedReset_ = true;
}

void GameManager::StartNewBridge_OnTap() {
  if (clickedNewBridge_) return;
  StartRoutine("startNewBridgeRoutine", startNewBridgeRoutine());
  clickedNewBridge_ = true;
}

// Ends the current minigame in the order reset, end, deactivate, destroy, skipping one the result
// routine has already marked for destruction. The sweep at the end then catches instances
// currentMinigame no longer refers to.
void GameManager::TearDownCurrentMinigame() {
  if (MiniGameBase* minigame = currentMinigame.Get(); minigame && !minigame->gameObject().IsBeingDestroyed()) {
    ResetMinigame(*minigame);
    minigame->EndMinigame();
    minigame->DeactivateGame();
    SwitchCamera(nonGameCamera, true);
    engine::Destroy(minigame->gameObject());
  }
  DestroyActiveMinigames();
}

void GameManager::PutAwayRunPanels() {
  // A result, a speed-up, a game over or a completed bridge may be showing when the pause menu
  // stops the result routine that would have hidden it; the next run expects them all away.
  if (gameResultsShowing_) HideGameResultsPanel();
  for (const engine::Ref<GamePanel>* panel : {&speedUpPanel, &gameOverPanel, &bridgeCreatedPanel})
    if (GamePanel* shown = panel->Get(); shown && shown->shown()) shown->Hide();
}

void GameManager::AbandonResult() {
  // The crediting runs as a routine of its own, which stopping the result routine that waits for
  // it does not stop: left running, it would score into the fresh start state.
  for (const engine::RoutineHandle handle : {endMinigameRoutineHandle_, scoreRoutineHandle_})
    if (handle.IsSet()) StopRoutine(handle);
  Call(scorePanelController, &ScorePanelController::StopCrediting);
}

void GameManager::DestroyActiveMinigames() {
  for (MiniGameBase* minigame : world().FindObjectsOfType<MiniGameBase>())
    if (!minigame->gameObject().IsBeingDestroyed()) engine::Destroy(minigame->gameObject());
}

// Goes back to the start panel. The minigame, the end scene and the scores are reset while the
// cover is up, and the click flags are cleared last, so no button can start a run until the cover
// has been told to leave.
engine::Routine GameManager::restartRoutine() {
  if (gameResultsShowing_) HideGameResultsPanel();
  Call(returnToMenuPanel, &GamePanel::Show);
  co_await engine::WaitForSeconds(0.5f);
  TearDownCurrentMinigame();
  PutAwayRunPanels();
  co_await engine::WaitForSeconds(0.5f);
  if (endSceneObject) endSceneObject->SetActive(false);
  Call(endSceneController, &EndSceneController::ResetScene);
  Call(scorePanelController, &ScorePanelController::ResetScores);
  Call(scorePanelController, &ScorePanelController::Hide);
  ResetToStartState();
  co_await engine::WaitForSeconds(1);
  Call(returnToMenuPanel, &GamePanel::Hide);
  clickedStart_ = false;
  clickedReset_ = false;
}

// Starts a fresh run without passing through the start panel: the same clean-up as restartRoutine,
// then a load and start of its own.
engine::Routine GameManager::RestartMinigames() {
  Call(returnToMenuPanel, &GamePanel::Show);
  co_await engine::WaitForSeconds(0.5f);
  TearDownCurrentMinigame();
  PutAwayRunPanels();
  co_await engine::WaitForSeconds(0.5f);
  if (endSceneObject) endSceneObject->SetActive(false);
  Call(endSceneController, &EndSceneController::ResetScene);
  Call(scorePanelController, &ScorePanelController::ResetScores);
  Call(scorePanelController, &ScorePanelController::Hide);
  // Shuffled before the load below, which takes the first name of the new order.
  if (shuffleGames) ShuffleMinigames();
  gamesPlayedSinceLastSpeedUp_ = 0;
  currentMinigameIndex = 0;
  currentDifficultyLevel = 1;
  clickedReset_ = false;
  co_await LoadMinigame(allMinigameNames.at(0));
  co_await engine::WaitForSeconds(0.1f);
  Call(returnToMenuPanel, &GamePanel::Hide);
  StartNextMinigame();
  if (gameUITween) gameUITween->PlayForward();
  SlidePauseButton(true);
}

// Continues after a finished bridge: clears the end scene under the new bridge panel, resets the
// score panel with ResetForNewBridge where a restart uses ResetScores, and then reuses
// startRoutine for the intro and first load.
engine::Routine GameManager::startNewBridgeRoutine() {
  Call(newBridgePanel, &GamePanel::Show);
  co_await engine::WaitForSeconds(1);
  Call(endSceneController, &EndSceneController::ResetScene);
  if (endSceneObject) endSceneObject->SetActive(false);
  Call(scorePanelController, &ScorePanelController::ResetForNewBridge);
  ResetForNewBridge();
  Call(returnToMenuPanel, &GamePanel::DropPreparedPicture);  // prepared for a game over that did not come
  co_await engine::WaitForSeconds(0.5f);
  Call(newBridgePanel, &GamePanel::Hide);
  StartRoutine("startRoutine", startRoutine());
  clickedNewBridge_ = false;
  clickedStart_ = false;
}

void GameManager::ResetToStartState() {
  Call(startPanel, &GamePanel::Show);
  SlidePauseButton(false);
  if (shuffleGames) ShuffleMinigames();
  SwitchCamera(nonGameCamera, true);
  gamesPlayedSinceLastSpeedUp_ = 0;
  currentMinigameIndex = 0;
  currentDifficultyLevel = 1;
  DestroyActiveMinigames();
}

// Unlike ResetToStartState it leaves currentDifficultyLevel alone, so the next bridge begins at
// the speed the last one reached.
void GameManager::ResetForNewBridge() {
  if (shuffleGames) ShuffleMinigames();
  SwitchCamera(nonGameCamera, true);
  gamesPlayedSinceLastSpeedUp_ = 0;
  currentMinigameIndex = 0;
}

// The quoted strings are the names reflection knows the members by, so changing one breaks data
// that refers to it even though the code still compiles.
ENGINE_COMPONENT(GameManager) {
  type.Field("nonGameCamera", &GameManager::nonGameCamera)
      .Field("endSceneCamera", &GameManager::endSceneCamera)
      .Field("currentMinigame", &GameManager::currentMinigame)
      .Field("allMinigameNames", &GameManager::allMinigameNames)
      .Field("shuffleGames", &GameManager::shuffleGames)
      .Field("currentMinigameIndex", &GameManager::currentMinigameIndex)
      .Field("currentDifficultyLevel", &GameManager::currentDifficultyLevel)
      .Field("difficultyIncreaseStepValue", &GameManager::difficultyIncreaseStepValue)
      .Field("minimumDifficultyLevel", &GameManager::minimumDifficultyLevel)
      .Field("gamesPerSpeedUp", &GameManager::gamesPerSpeedUp)
      .Field("minigameResultPanel", &GameManager::minigameResultPanel)
      .Field("introPanel", &GameManager::introPanel)
      .Field("startPanel", &GameManager::startPanel)
      .Field("speedUpPanel", &GameManager::speedUpPanel)
      .Field("returnToMenuPanel", &GameManager::returnToMenuPanel)
      .Field("gameOverPanel", &GameManager::gameOverPanel)
      .Field("bridgeCreatedPanel", &GameManager::bridgeCreatedPanel)
      .Field("newBridgePanel", &GameManager::newBridgePanel)
      .Field("gameUITween", &GameManager::gameUITween)
      .Field("scorePanelController", &GameManager::scorePanelController)
      .Field("endSceneObject", &GameManager::endSceneObject)
      .Field("endSceneController", &GameManager::endSceneController)
      .Field("gameTimerSlider", &GameManager::gameTimerSlider)
      .Field("gameTimerSliderTween", &GameManager::gameTimerSliderTween)
      .Field("pausedPanel", &GameManager::pausedPanel)
      .Field("pauseButtonTween", &GameManager::pauseButtonTween)
      .Field("introText", &GameManager::introText);
  // Button click calls name their target method by string, so a handler missing from this list
  // cannot be found that way.
  type.Method("StartButton_OnClick", &GameManager::StartButton_OnClick)
      .Method("TimerRanOut", &GameManager::TimerRanOut)
      .Method("IncreaseDifficulty", &GameManager::IncreaseDifficulty)
      .Method("PauseButton_OnTap", &GameManager::PauseButton_OnTap)
      .Method("ResetButton_OnClick", &GameManager::ResetButton_OnClick)
      .Method("RestartButton_OnClick", &GameManager::RestartButton_OnClick)
      .Method("ResetButton_PauseMenu_OnTap", &GameManager::ResetButton_PauseMenu_OnTap)
      .Method("RestartButton_PauseMenu_OnTap", &GameManager::RestartButton_PauseMenu_OnTap)
      .Method("StartNewBridge_OnTap", &GameManager::StartNewBridge_OnTap);
}
