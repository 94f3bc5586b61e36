#pragma once
// Where UI rectangles land: RectLayout (on Transform::rect) inside the parent's rectangle, with
// each object's localPosition as an extra offset of its pivot, and its localScale and z rotation
// applied around the pivot. Everything here is in canvas units, origin at the canvas's bottom-left.
#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

/// A 2D affine map: (x, y) -> (a x + c y + e, b x + d y + f).
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  [[nodiscard]] Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // Inline: every hit test and every drawn frame composes four of these per UI object.
  [[nodiscard]] Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
  }
  [[nodiscard]] std::optional<Affine2D> Inverse() const;
  [[nodiscard]] static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  [[nodiscard]] static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  [[nodiscard]] static Affine2D Rotate(float degrees);
};

/// A UI object's rectangle (in its parent's frame) and the map from that frame to canvas units.
struct UIPlacement {
  Rect rect;          // before this object's own scale and rotation
  Affine2D toCanvas;  // maps this object's frame (the frame `rect` is in) to canvas units
  [[nodiscard]] std::array<Vector2, 4> CanvasCorners() const;  // bottom-left, top-left, top-right, bottom-right
  [[nodiscard]] bool Contains(Vector2 canvasPoint) const;
};

/// The canvas an object belongs to (the nearest Canvas at or above it), or null.
[[nodiscard]] Canvas* CanvasOf(const GameObject& object);
/// The object's placement, computed from its canvas down (layout groups applied).
[[nodiscard]] std::optional<UIPlacement> PlacementOf(const GameObject& object);
/// The object's rectangle on the screen (pixels, bottom-left origin), bounding its corners.
[[nodiscard]] std::optional<Rect> ScreenRectOf(const GameObject& object);
/// The placement of a canvas's own object: the whole canvas.
[[nodiscard]] UIPlacement RootPlacement(const Canvas& canvas);
/// The placement of `child` inside its parent's placement.
[[nodiscard]] UIPlacement ChildPlacement(const UIPlacement& parent, const Transform& child);
/// Lets a layout group on `parent` place its children before they are placed.
void ArrangeChildren(const GameObject& parent, const UIPlacement& placement);

}  // namespace engine
