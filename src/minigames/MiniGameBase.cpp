/*
 * Carries one play from activation to its single result. StartMinigame keeps input closed and
 * starts a delay routine, which starts the manager's countdown and then opens input. Wins, losses
 * and the timeout all meet in ReportResult, which records the outcome and hands this object to the
 * GameManager. StartMinigame must run before each new play, since it alone clears the reported
 * flag.
 */
#include "src/minigames/MiniGameBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "src/game/GameManager.h"

namespace {

// An unset camera is skipped, so a template without one can still be activated and hidden.
void SetCameraOn(const engine::Ref<engine::Camera>& camera, bool on) {
  if (camera) camera->SetEnabled(on);
}

}  // namespace

void MiniGameBase::Awake() {
  if (job == Jobs::None && job2 == Jobs::None && !appliesToRandomJob)
    engine::Log::Error(gameObject().Path() + ": the minigame names no job and no random job, so its result has nowhere to go");
  if (!gameCamera) engine::Log::Error(gameObject().Path() + ": the minigame has no gameCamera");
}

void MiniGameBase::ActivateGame() {
  dontAllowInteraction = true;
  gameObject().SetActive(true);
  SetCameraOn(gameCamera, true);
  gameActive = true;
}

void MiniGameBase::DeactivateGame() {
  dontAllowInteraction = true;
  gameObject().SetActive(false);
  SetCameraOn(gameCamera, false);
  gameActive = false;
}

void MiniGameBase::StartMinigame() {
  dontAllowInteraction = true;
  resultReported_ = false;
  onStartEvents.Invoke();
  // The handle is kept so that a reset or an early result can cancel the delay.
  delayTimerRoutineHandle = StartRoutine(StartGameTimerOnDelay());
  gameOver = false;
}

engine::Routine MiniGameBase::StartGameTimerOnDelay() {
  co_await engine::WaitForSeconds(delayToStartTimer);
  // Without a GameManager no countdown runs, but input still opens on the next line.
  if (GameManager::instance) GameManager::instance->StartGameTime();
  dontAllowInteraction = false;
}

void MiniGameBase::StopTimerDelay() {
  if (delayTimerRoutineHandle.IsSet()) StopRoutine(delayTimerRoutineHandle);
}

void MiniGameBase::TellMeTimeIsUp() { FailMinigame(FailTypes::TIMEOUT); }

void MiniGameBase::FailMinigame(FailTypes failType) {
  // WriteValue gives the enum's registered name, such as "TIMEOUT", which ReportResult uses only
  // in log lines.
  ReportResult(false, engine::WriteValue(failType).get<std::string>());
}

void MiniGameBase::WinMinigame(SuccessTypes successType) {
  ReportResult(true, engine::WriteValue(successType).get<std::string>());
}

void MiniGameBase::ReportResult(bool won, const std::string& resultType) {
  if (resultReported_) {
    engine::Log::Debug("Ignoring a second result of " + gameObject().name + " (" + resultType + ")");
    return;
  }
  // Set before the manager is called, so a result reported from inside EndCurrentMinigame is
  // refused. The outcome fields are also filled by then, because the manager receives this same
  // object.
  resultReported_ = true;
  engine::Log::Info((won ? "Won game with: " : "Failed game with: ") + resultType);
  success = won;
  gameOver = true;
  // A result inside the start delay must not let the delay start the countdown afterwards.
  StopTimerDelay();
  if (GameManager::instance) GameManager::instance->EndCurrentMinigame(*this);
  else engine::Log::Error("MiniGameBase: no GameManager to report the result of " + gameObject().name + " to");
}

void MiniGameBase::ResetGame() {
  StopTimerDelay();
  engine::Log::Info("Resetting Base");
}

void MiniGameBase::EndMinigame() { onEndEvents.Invoke(); }
