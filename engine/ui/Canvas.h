#pragma once
// Canvases: the roots of UI trees, laid out in canvas units and scaled to the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// A UI root covering the screen; canvases draw over the cameras' picture, by sortingOrder.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  /// Screen pixels per canvas unit (set by a CanvasScaler; 1 without one).
  [[nodiscard]] float scaleFactor() const;
  /// The canvas rectangle in canvas units, origin at the bottom-left.
  [[nodiscard]] Vector2 size() const;
  /// A screen point (pixels, bottom-left origin) in canvas units, and back.
  [[nodiscard]] Vector2 ScreenToCanvas(Vector2 screen) const;
  [[nodiscard]] Vector2 CanvasToScreen(Vector2 canvas) const;

 protected:
  void OnEnable() override;
};
ENGINE_REFLECTED(Canvas);

/// Scales a canvas so that a layout made for `referenceResolution` fits any screen: the scale
/// follows the width at matchWidthOrHeight 0, the height at 1, and their log-average between.
class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;

  [[nodiscard]] float ScaleFor(Vector2 screenSize) const;
};
ENGINE_REFLECTED(CanvasScaler);

}  // namespace engine

ENGINE_ENUM(engine::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
