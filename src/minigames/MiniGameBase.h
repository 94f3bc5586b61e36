#pragma once
// The contract every minigame keeps with the game manager: activation, the start with its delayed
// countdown, exactly one result per play, reset and end.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventCallback.h"
#include "src/game/Jobs.h"
#include "src/game/Trade.h"

namespace engine {
class Camera;
}

/// Why a minigame was lost; reaches only the debug log.
enum class FailTypes : std::int32_t { TIMEOUT = 0, WRONG_BUTTON = 1, WRONG_TIME_EARLY = 2, WRONG_TIME_LATE = 3 };
ENGINE_ENUM(FailTypes, TIMEOUT, WRONG_BUTTON, WRONG_TIME_EARLY, WRONG_TIME_LATE)

/// How a minigame was won; reaches only the debug log. `TIMOUT_GOOD` is never reported.
enum class SuccessTypes : std::int32_t { COMPLETED = 0, CORRECT_TIME = 1, TIMOUT_GOOD = 2 };
ENGINE_ENUM(SuccessTypes, COMPLETED, CORRECT_TIME, TIMOUT_GOOD)

/// Base component of every minigame, on the root of its template under "Minigames/".
class MiniGameBase : public engine::Component {
 public:
  bool gameActive = false;
  Trade trade = Trade::General;
  Jobs job = Jobs::None;
  Jobs job2 = Jobs::None;
  bool appliesToRandomJob = false;
  engine::EventCallbackList onStartEvents;
  engine::EventCallbackList onEndEvents;
  std::string winSprite;
  std::string failSprite;
  bool success = false;
  float baseTimeLimit = 5;
  float minTimeLimit = 2;
  engine::Ref<engine::Camera> gameCamera;
  float delayToStartTimer = 0.5f;
  bool gameOver = false;
  bool dontAllowInteraction = false;

  /// Stops the start delay; derived kinds put their own state back to the start after this.
  virtual void ResetGame();
  /// Refuses input, runs `onStartEvents`, starts the delayed countdown and clears `gameOver`.
  virtual void StartMinigame();
  /// Waits `delayToStartTimer` seconds, starts the manager's countdown, then accepts input.
  virtual engine::Routine StartGameTimerOnDelay();
  /// Stops the start-delay routine if one was started.
  virtual void StopTimerDelay();
  /// The countdown ran out: a `TIMEOUT` failure.
  virtual void TellMeTimeIsUp();
  /// Reports a loss to the manager.
  virtual void FailMinigame(FailTypes failType);
  /// Reports a win to the manager.
  virtual void WinMinigame(SuccessTypes successType);
  /// Runs `onEndEvents`.
  virtual void EndMinigame();

  /// Shows the minigame and its camera, input still refused.
  void ActivateGame();
  /// Hides the minigame and its camera and refuses input.
  void DeactivateGame();

  /// Whether this play has reported its result (a second report is refused).
  [[nodiscard]] bool resultReported() const { return resultReported_; }
  /// Input handlers act only while this holds: playing, and no result yet in this play (a reset
  /// after the result clears `gameOver`, but the instance stays on screen until it is destroyed).
  [[nodiscard]] bool AcceptsInput() const { return !gameOver && !dontAllowInteraction && !resultReported_; }

 protected:
  /// Checks the template: a result must have a job to go to.
  void Awake() override;

  engine::RoutineHandle delayTimerRoutineHandle;

 private:
  void ReportResult(bool won, const std::string& resultType);

  // One result per play, whatever a variant's handlers test.
  bool resultReported_ = false;
};
ENGINE_REFLECTED(MiniGameBase);
