/*
 * Polls a minigame in LateUpdate and fires one of two callback lists per reported result; shown_
 * blocks repeats until the minigame no longer reports one.
 */
#include "src/minigames/ResultOnStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

void ResultOnStage::Awake() {
  if (!minigame) engine::Log::Error(gameObject().Path() + ": ResultOnStage has no minigame to follow");
}

void ResultOnStage::LateUpdate() {
  const MiniGameBase* m = minigame.Get();
  if (!m) return;
  if (!m->resultReported()) {
    shown_ = false;  // a new play
    return;
  }
  if (shown_) return;
  // Set before Invoke, so the flag already holds while the callbacks run.
  shown_ = true;
  (m->success ? onWin : onFail).Invoke();
}

ENGINE_COMPONENT(ResultOnStage) {
  type.Field("minigame", &ResultOnStage::minigame).Field("onWin", &ResultOnStage::onWin).Field("onFail", &ResultOnStage::onFail);
}
