#pragma once
// Scene wiring for games that report no result of their own: a win once every object below this
// one is gone.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "src/minigames/MiniGameBase.h"

/// On the container of the patches to clear.
class WinWhenCleared : public engine::Component {
 public:
  engine::Ref<MiniGameBase> minigame;

 protected:
  void Update() override;
};
ENGINE_REFLECTED(WinWhenCleared);
