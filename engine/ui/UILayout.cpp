#include "engine/ui/UILayout.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

std::optional<Affine2D> Affine2D::Inverse() const {
  const float det = a * d - b * c;
  // A zero scale on either axis makes the determinant 0; there is no inverse then, and Contains
  // reports a miss.
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return Affine2D{ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

Affine2D Affine2D::Rotate(float degrees) {
  const float r = degrees * Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

std::array<Vector2, 4> UIPlacement::CanvasCorners() const {
  return {toCanvas.Apply({rect.x, rect.y}), toCanvas.Apply({rect.x, rect.y + rect.height}),
          toCanvas.Apply({rect.x + rect.width, rect.y + rect.height}), toCanvas.Apply({rect.x + rect.width, rect.y})};
}

bool UIPlacement::Contains(Vector2 canvasPoint) const {
  const auto inverse = toCanvas.Inverse();
  if (!inverse) return false;
  const Vector2 p = inverse->Apply(canvasPoint);
  return p.x >= rect.x && p.x <= rect.x + rect.width && p.y >= rect.y && p.y <= rect.y + rect.height;
}

Canvas* CanvasOf(const GameObject& object) {
  Canvas* found = nullptr;
  // The climb goes on to the top and overwrites earlier finds, so the outermost canvas wins over
  // nested ones.
  for (const Transform* t = &object.transform; t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

namespace {

/// The z rotation of a child, as Affine2D::Rotate(rotation.EulerAngles().z) makes it, without the
/// trigonometry for an unrotated child (most of any UI, and every hit test walks all of it):
/// with x, y and z +0 the Euler z angle is exactly +0, whose cosine is 1 and sine +0.
Affine2D ZRotation(const Quaternion& rotation) {
  const auto positiveZero = [](float v) { return v == 0.0f && !std::signbit(v); };
  if (positiveZero(rotation.x) && positiveZero(rotation.y) && positiveZero(rotation.z) && std::isfinite(rotation.w))
    return {1, 0, -0.0f, 1, 0, 0};
  return Affine2D::Rotate(rotation.EulerAngles().z);
}

}  // namespace

UIPlacement RootPlacement(const Canvas& canvas) {
  const Vector2 size = canvas.size();
  return {{0, 0, size.x, size.y}, {}};
}

UIPlacement ChildPlacement(const UIPlacement& parent, const Transform& child) {
  const RectLayout layout = child.rect ? *child.rect : RectLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  const Rect& p = parent.rect;
  const Vector2 size{(layout.anchorMax.x - layout.anchorMin.x) * p.width + layout.sizeDelta.x,
                     (layout.anchorMax.y - layout.anchorMin.y) * p.height + layout.sizeDelta.y};
  // The pivot picks the point between the anchors: with anchors 0 to 1, pivot 0.5, parent x 0 and
  // width 800, it is 400. A sizeDelta of -20 gives width 780, so the rectangle starts at 400 - 390
  // = 10.
  const Vector2 anchorPoint{p.x + LerpUnclamped(layout.anchorMin.x, layout.anchorMax.x, layout.pivot.x) * p.width,
                            p.y + LerpUnclamped(layout.anchorMin.y, layout.anchorMax.y, layout.pivot.y) * p.height};
  const Vector2 pivot = anchorPoint + layout.anchoredPosition;
  UIPlacement placed;
  placed.rect = {pivot.x - layout.pivot.x * size.x, pivot.y - layout.pivot.y * size.y, size.x, size.y};
  const Vector3 offset = child.localPosition;
  const Vector3 scale = child.localScale;
  // Applied right to left: pivot to the origin, scale, rotate, then back with localPosition added.
  // With pivot x 400, scale 2, no rotation and offset 5, x 410 becomes 10, 20, then 425.
  const Affine2D local = Affine2D::Translate(pivot + Vector2{offset.x, offset.y}) * ZRotation(child.localRotation) *
                         Affine2D::Scale({scale.x, scale.y}) * Affine2D::Translate(-pivot);
  placed.toCanvas = parent.toCanvas * local;
  return placed;
}

void ArrangeChildren(const GameObject& parent, const UIPlacement& placement) {
  const auto* group = parent.GetComponent<LayoutGroup>();
  if (group && group->enabled()) group->Arrange({placement.rect.width, placement.rect.height});
}

namespace {

/// The placement of `t` from the canvas down, its ancestors first (recursing rather than keeping the
/// chain in a list: touch checks ask for it every frame).
UIPlacement PlacementWithin(const Canvas& canvas, const Transform* t) {
  if (!t || t == &canvas.transform()) return RootPlacement(canvas);
  const Transform* parent = t->parent();
  const UIPlacement above = PlacementWithin(canvas, parent);
  ArrangeChildren(parent ? parent->gameObject() : canvas.gameObject(), above);
  return ChildPlacement(above, *t);
}

}  // namespace

std::optional<UIPlacement> PlacementOf(const GameObject& object) {
  const Canvas* canvas = CanvasOf(object);
  if (!canvas) return std::nullopt;
  return PlacementWithin(*canvas, &object.transform);
}

std::optional<Rect> ScreenRectOf(const GameObject& object) {
  const auto placement = PlacementOf(object);
  if (!placement) return std::nullopt;
  const Canvas* canvas = CanvasOf(object);
  // The bounds start inside out so that the first corner replaces them all.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 corner : placement->CanvasCorners()) {
    const Vector2 s = canvas->CanvasToScreen(corner);
    x0 = std::min(x0, s.x); y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x); y1 = std::max(y1, s.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
