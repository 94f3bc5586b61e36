#pragma once
// A tick for each of the countdown's last seconds, while it runs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflected.h"
#include "engine/toolkit/UITweener.h"

class CountdownTicks : public engine::Component {
 public:
  /// The countdown bar's tween: its factor runs from 1 to 0 over its duration, the time limit.
  engine::Ref<engine::UITweener> countdown;
  int lastSeconds = 3;
  std::string clip = "Sounds/CountdownTick";

 protected:
  void Update() override;

 private:
  int nextTick_ = 0;  // the whole second left at which the next tick sounds
};
ENGINE_REFLECTED(CountdownTicks);
