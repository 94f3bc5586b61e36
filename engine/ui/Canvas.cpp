/*
 * Converts between screen pixels and canvas units through one scale, recomputed on each call from
 * the current screen size and an enabled CanvasScaler on the same object.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::OnEnable() { world().Service<UISystem>().Register(*this); }

float Canvas::scaleFactor() const {
  const auto* scaler = gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Vector2 Canvas::size() const {
  const float scale = scaleFactor();
  // A 2560x1440 screen at scale 2 gives 1280x720 units.
  return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const { return canvas * scaleFactor(); }

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  // Sizes of zero or less have no usable ratio or logarithm, so they fall back to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
  // Averaging in log space keeps a screen twice as wide and half as tall at scale 1 when matching halfway.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  // With reference 1280x720, a 2560x720 screen has logs 1 and 0; matching at 0.5 gives 2^0.5,
  // about 1.41.
  return std::pow(2.0f, LerpUnclamped(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
