#pragma once
// Lets the scene show a minigame's result on its own stage, in the frame the result comes, before
// the result panel covers it: the concrete going into the form, the load slipping off.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflected.h"
#include "engine/ui/EventCallback.h"
#include "src/minigames/MiniGameBase.h"

/// Runs `onWin` or `onFail` once per play, when `minigame` reports its result.
class ResultOnStage : public engine::Component {
 public:
  engine::Ref<MiniGameBase> minigame;
  engine::EventCallbackList onWin;
  engine::EventCallbackList onFail;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool shown_ = false;
};
ENGINE_REFLECTED(ResultOnStage);
