/*
 * On creation, logs the screen's width-to-height ratio and gives the tween, if present, its target
 * height.
 */
#include "src/tween/AdjustTweenPostionForAspectRatio.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/toolkit/TweenPosition.h"

float AdjustTweenPostionForAspectRatio::HeightFor(float ratio) const {
  // Tested from widest down: 1920x1080 gives about 1.78 and stops here, 1280x800 gives 1.6, and
  // 1024x768 gives 1.33 and falls through.
  if (ratio >= 1.7f) return ToPos_16x9;
  if (ratio >= 1.58f) return ToPos_16x10;
  return ToPos_4x3;
}

void AdjustTweenPostionForAspectRatio::Awake() {
  const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(ratio));
  engine::Log::Warning(text);
  if (auto* tween = gameObject().GetComponent<engine::TweenPosition>()) tween->to = {0, HeightFor(ratio), 0};
}
