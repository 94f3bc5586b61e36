#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UILayout.h"

namespace engine {

class UIDrawContext;

/// Base of everything a canvas draws; a raycast target catches touches over its rectangle.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  /// Multiplied into color when drawing: set by a control to show its state (pressed, disabled).
  Color stateTint = Color::White();

  /// The colour to draw with under canvas groups of `alpha`.
  [[nodiscard]] Color DrawColor(float alpha) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * alpha};
  }

  /// Adds this graphic's triangles for the current frame.
  virtual void Draw(UIDrawContext& context) const = 0;
  /// Whether a point in this object's frame lies on the graphic (its rectangle by default).
  [[nodiscard]] virtual bool HitTest(const UIPlacement& placement, Vector2 canvasPoint) const {
    return placement.Contains(canvasPoint);
  }
};
ENGINE_REFLECTED(Graphic);

}  // namespace engine
