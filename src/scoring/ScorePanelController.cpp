/*
 * Turns each minigame result into points, stars, strikes and finished bridges, then plays the
 * outcome on the panel. ScoreUpdateRoutine settles points, total and star level before its first
 * wait; the strike count, the bridge count and gameIsOver follow as the animation reaches them.
 * The bar animation runs as a routine of its own, so it can be stopped separately through
 * elementRoutine_. ResetScores starts a run from zero, while ResetForNewBridge clears the job
 * scores and flags but keeps strikes, total and bridge count.
 */
#include "src/scoring/ScorePanelController.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/toolkit/TweenScale.h"
#include "engine/toolkit/TweenTransform.h"
#include "engine/toolkit/TweenerExtensions.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISpriteAnimation.h"
#include "src/game/GamePanel.h"
#include "src/scoring/ScoreDisplayElement.h"

void ScorePanelController::Start() {
  // Must be looked up before Hide below, which slides the panel out through this pointer.
  tweenPanel = gameObject().GetComponent<GamePanel>();
  gameIsOver = false;
  Hide();
  fullBridgeCount = 0;
  for (const auto& strike : strikeScaleTweens)
    if (strike) strike->PlayReverse();
  if (totalScoreText) totalScoreText->text = "0";
}

JobScore& ScorePanelController::ScoreOf(Jobs job) {
  switch (job) {
    case Jobs::BridgeRoad: return bridgeRoadScore;
    case Jobs::Foundation: return foundationScore;
    case Jobs::Pipe: return pipeScore;
    case Jobs::Road: return roadScore;
    case Jobs::Truss: return trussScore;
    case Jobs::None: break;
  }
  // No job maps to a spare record, so callers can write through the reference without a check and
  // no real job is changed.
  return spareJobScore;
}

ScoreDisplayElement* ScorePanelController::ElementOf(Jobs job) const {
  switch (job) {
    case Jobs::BridgeRoad: return bridgeRoadElementController.Get();
    case Jobs::Foundation: return foundationElementController.Get();
    case Jobs::Pipe: return pipeElementController.Get();
    case Jobs::Road: return roadElementController.Get();
    case Jobs::Truss: return trussElementController.Get();
    case Jobs::None: break;
  }
  // Null for no job or an unassigned element; ScoreUpdateRoutine then skips the bar and the strike
  // flight but still counts the result.
  return nullptr;
}

// Tests the highest threshold first. With the defaults of 10, 20 and 30, a raw score of 25 gives 2
// stars.
int ScorePanelController::StarLevelFor(int rawScore) const {
  if (rawScore >= threeStarScore) return 3;
  if (rawScore >= twoStarScore) return 2;
  if (rawScore >= oneStarScore) return 1;
  return 0;
}

void ScorePanelController::ShowTotal() {
  const std::string text = std::to_string(totalScore);
  if (totalScoreText) totalScoreText->text = text;
  if (totalScoreShadowText) totalScoreShadowText->text = text;
}

engine::Routine ScorePanelController::ScoreUpdateRoutine(bool success, Trade /*trade*/, Jobs job) {
  // The loss value is itself negative, so both cases are added: +10 or -5 with the defaults.
  const int d = success ? scoreStepValue : lossScoreValue;
  currentScoreElement = ElementOf(job);
  currentJobScore = &ScoreOf(job);
  if (job == Jobs::None) engine::Log::Error("ScorePanelController: a result credited to no job");
  // Job points and total are floored at zero separately. A loss on a job with 0 points leaves that
  // job at 0 but still takes a total of 20 down to 15.
  currentJobScore->rawScore = std::max(0, currentJobScore->rawScore + d);
  totalScore = std::max(0, totalScore + d);
  ShowTotal();
  // Stars survive a loss: a job at 20 points has 2 stars, and dropping to 15 would rate 1, but the
  // maximum keeps 2.
  currentJobScore->currentStarLevel = std::max(currentJobScore->currentStarLevel, StarLevelFor(currentJobScore->rawScore));
  // The bar level is the share of the category maximum, from 0 to 1. With a maximum of 30, 15
  // points give 0.5, and 40 points are clamped to a full bar. The casts avoid integer division,
  // which would give 0 for anything below the maximum.
  newScoreSliderValue = static_cast<float>(std::clamp(currentJobScore->rawScore, 0, categoryMaxScore)) /
                        static_cast<float>(categoryMaxScore);
  if (tweenPanel) tweenPanel->Show();
  co_await engine::WaitForSeconds(0.5f);

  ScoreDisplayElement* element = currentScoreElement.Get();
  if (!success) {
    if (element && element->failExplosion) element->failExplosion->Play();
    co_await engine::WaitForSeconds(0.2f);
    engine::PlaySound("Sounds/Strike");
    // Runs before the increment because currentStrike is the zero-based index of the mark to fly:
    // the first strike uses mark 0.
    if (element) co_await FlyStrikeMark(*element);
    ++currentStrike;
  }

  if (element) {
    // Started on this component and kept by handle, so that StopCrediting can stop the bar and
    // Hide can stop it along with the panel's other routines.
    elementRoutine_ = StartRoutine(element->UpdateScoreRoutine(newScoreSliderValue, d, currentJobScore->currentStarLevel));
    co_await engine::WaitForRoutine(elementRoutine_);
  }

  if (bridgeRoadScore.currentStarLevel >= 3 && foundationScore.currentStarLevel >= 3 &&
      pipeScore.currentStarLevel >= 3 && trussScore.currentStarLevel >= 3) {
    fullBridgeCreated = true;
    ++fullBridgeCount;
    // The first bridge shows no counter; the second shows "x2". The count lasts through
    // ResetForNewBridge, so it can build up over a run.
    if (fullBridgeCount >= 2) {
      if (extraBridgesText) extraBridgesText->text = "x" + std::to_string(fullBridgeCount);
      bool badgeRunning = false;
      if (extraBridgesTween) {
        extraBridgesTween->PlayForward();
        // The extra second of waiting below applies just when the counter's tween is really
        // active, so a missing or disabled one costs no additional time.
        badgeRunning = extraBridgesTween->isActiveAndEnabled();
      }
      co_await engine::WaitForSeconds(1);
      if (badgeRunning) co_await engine::WaitForSeconds(1);
    }
  }
  // Checked last, so the flag goes up after the strike and bar animations have played. With the
  // default limit of 3, the third failed result sets it.
  if (currentStrike >= maxStrikes) gameIsOver = true;
}

engine::Routine ScorePanelController::FlyStrikeMark(ScoreDisplayElement& element) {
  const auto k = static_cast<std::size_t>(currentStrike);
  // Both lists need an entry for this strike. Without one the flight is skipped and logged with
  // its one-based number, but the caller still counts the strike.
  if (k >= strikeTransformTweens.size() || k >= strikeScaleTweens.size() || !strikeTransformTweens[k] ||
      !strikeScaleTweens[k]) {
    engine::Log::Error("ScorePanelController: no strike mark for strike " + std::to_string(currentStrike + 1));
    co_return;
  }
  engine::TweenTransform& flight = *strikeTransformTweens[k];
  // The mark sets off from the explosion if the element has one, otherwise from the element
  // itself.
  flight.from = element.failExplosion ? &element.failExplosion->transform() : &element.transform();
  // Puts the mark at its new starting point before it pops up; the flight itself begins 0.75
  // seconds later.
  flight.ResetToBeginning();
  engine::UITweenerExtensions::PlayForward_FromBeginning(*strikeScaleTweens[k]);
  co_await engine::WaitForSeconds(0.75f);
  engine::UITweenerExtensions::PlayForward_FromBeginning(flight);
  co_await engine::WaitForSeconds(0.5f);
}

void ScorePanelController::Update() {
  // The keys raise star levels alone; raw points, total and bars stay as they are until the next
  // credited result.
  if (debugStarKeys) {
    auto& input = world().Service<engine::Input>();
    const std::pair<const char*, JobScore*> keys[] = {
        {"1", &bridgeRoadScore}, {"2", &roadScore}, {"3", &trussScore}, {"4", &pipeScore}, {"5", &foundationScore}};
    for (const auto& [key, score] : keys)
      if (input.GetKeyUp(key)) ++score->currentStarLevel;
  }
  // Follows the key handling so that repeated presses cannot leave a level above 3 at the end of
  // the update.
  for (JobScore* score : {&bridgeRoadScore, &foundationScore, &pipeScore, &roadScore, &trussScore})
    score->currentStarLevel = std::min(score->currentStarLevel, 3);
}

// Takes a member function pointer so that one loop serves both ResetTweens and Reset; unassigned
// elements are skipped.
void ScorePanelController::ForEachElement(void (ScoreDisplayElement::*operation)()) const {
  for (const auto* element : {&bridgeRoadElementController, &pipeElementController, &roadElementController,
                              &foundationElementController, &trussElementController})
    if (ScoreDisplayElement* e = element->Get()) (e->*operation)();
}

void ScorePanelController::Hide() {
  // Reaches the routines started on this component, such as the bar animation, and comes first so
  // that none of them replays a pop after ResetTweens.
  StopAllRoutines();
  if (tweenPanel) tweenPanel->Hide();
  ForEachElement(&ScoreDisplayElement::ResetTweens);
}

void ScorePanelController::Show() {
  if (tweenPanel) tweenPanel->Show();
}

// The part shared by a new run and a new bridge. It leaves fullBridgeCount alone, which
// ResetScores clears itself.
void ScorePanelController::ResetJobScores() {
  ForEachElement(&ScoreDisplayElement::Reset);
  for (JobScore* score : {&bridgeRoadScore, &foundationScore, &pipeScore, &roadScore, &trussScore}) score->Reset();
  gameIsOver = false;
  fullBridgeCreated = false;
}

void ScorePanelController::ResetScores() {
  ResetJobScores();
  // Rewinds the strike marks as well as zeroing the count, so that the marks shown and the index
  // used by FlyStrikeMark start over together.
  for (const auto& strike : strikeScaleTweens)
    if (strike) engine::UITweenerExtensions::PlayReverse_FromBeginning(*strike);
  currentStrike = 0;
  fullBridgeCount = 0;
  totalScore = 0;
  if (extraBridgesText) extraBridgesText->text.clear();
  if (extraBridgesTween) extraBridgesTween->PlayReverse();
}

void ScorePanelController::ResetForNewBridge() { ResetJobScores(); }

void ScorePanelController::StopCrediting() {
  // Stops the element's animation; points and stars already credited stay.
  if (elementRoutine_.IsSet()) StopRoutine(elementRoutine_);
}

// The private working state, such as the current element and the routine handle, is not
// registered. The names are plain strings, so the compiler does not check them against the members
// beside them.
ENGINE_COMPONENT(ScorePanelController) {
  type.Field("bridgeRoadElementController", &ScorePanelController::bridgeRoadElementController)
      .Field("pipeElementController", &ScorePanelController::pipeElementController)
      .Field("roadElementController", &ScorePanelController::roadElementController)
      .Field("foundationElementController", &ScorePanelController::foundationElementController)
      .Field("trussElementController", &ScorePanelController::trussElementController)
      .Field("bridgeRoadScore", &ScorePanelController::bridgeRoadScore)
      .Field("foundationScore", &ScorePanelController::foundationScore)
      .Field("pipeScore", &ScorePanelController::pipeScore)
      .Field("roadScore", &ScorePanelController::roadScore)
      .Field("trussScore", &ScorePanelController::trussScore)
      .Field("categoryMaxScore", &ScorePanelController::categoryMaxScore)
      .Field("oneStarScore", &ScorePanelController::oneStarScore)
      .Field("twoStarScore", &ScorePanelController::twoStarScore)
      .Field("threeStarScore", &ScorePanelController::threeStarScore)
      .Field("scoreStepValue", &ScorePanelController::scoreStepValue)
      .Field("lossScoreValue", &ScorePanelController::lossScoreValue)
      .Field("totalScore", &ScorePanelController::totalScore)
      .Field("totalScoreText", &ScorePanelController::totalScoreText)
      .Field("totalScoreShadowText", &ScorePanelController::totalScoreShadowText)
      .Field("strikeScaleTweens", &ScorePanelController::strikeScaleTweens)
      .Field("strikeTransformTweens", &ScorePanelController::strikeTransformTweens)
      .Field("currentStrike", &ScorePanelController::currentStrike)
      .Field("maxStrikes", &ScorePanelController::maxStrikes)
      .Field("gameIsOver", &ScorePanelController::gameIsOver)
      .Field("fullBridgeCreated", &ScorePanelController::fullBridgeCreated)
      .Field("fullBridgeCount", &ScorePanelController::fullBridgeCount)
      .Field("extraBridgesTween", &ScorePanelController::extraBridgesTween)
      .Field("extraBridgesText", &ScorePanelController::extraBridgesText)
      .Field("debugStarKeys", &ScorePanelController::debugStarKeys);
  type.Method("Hide", &ScorePanelController::Hide)
      .Method("Show", &ScorePanelController::Show)
      .Method("ResetScores", &ScorePanelController::ResetScores)
      .Method("ResetForNewBridge", &ScorePanelController::ResetForNewBridge);
}
