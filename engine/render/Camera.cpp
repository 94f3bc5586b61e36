/*
 * Converts points between world, viewport, screen and display coordinates, with the viewport as
 * the middle step between world and screen. The pixel conversions rest on pixelRect(), which
 * scales the normalised rect by the current screen size, so results change with either. A camera
 * registers with its world's RenderPipeline when enabled, and the lookups by depth and tag go
 * through that pipeline's list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipeline.h"

namespace engine {
namespace {
constexpr float tiny = 1e-6f;
}

void Camera::OnEnable() { world().Service<RenderPipeline>().Register(*this); }

std::vector<Camera*> Camera::AllByDepth() {
  if (!World::HasCurrent()) return {};
  return World::Current().Service<RenderPipeline>().ActiveCameras();
}

Camera* Camera::main() {
  const auto cameras = AllByDepth();
  for (Camera* c : cameras)
    if (c->gameObject().tag == "MainCamera") return c;
  return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
  // The edges are clamped, not the width, so a rect with x -0.5 and width 1 keeps just its visible
  // half, from 0 to 0.5.
  const float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = transform().rotation().Inverse() * (world - transform().position());
  const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Deg2Rad / 2) * local.z;
  // In perspective the half-height is 0 for a point level with the camera, and this keeps the
  // divisions below finite. Behind the camera it is negative, which mirrors the point; a negative
  // z in the result tells such points apart.
  const float safeHalf = std::fabs(halfHeight) < tiny ? tiny : halfHeight;
  // With an orthographicSize of 5, a local y of 2.5 gives 2.5 / 10 + 0.5 = 0.75.
  return {local.x / (2 * safeHalf * aspect()) + 0.5f, local.y / (2 * safeHalf) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // The view widens with distance in perspective, so z matters here: at z 0 every viewport point
  // lands on the camera's own position.
  const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Deg2Rad / 2) * viewport.z;
  const Vector3 local{(viewport.x - 0.5f) * 2 * halfHeight * aspect(), (viewport.y - 0.5f) * 2 * halfHeight, viewport.z};
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  // Orthographic rays are all parallel to the view axis, while perspective rays fan out from the
  // camera's position through the near plane.
  if (orthographic) return {nearPoint, (transform().rotation() * Vector3{0, 0, 1}).Normalized()};
  return {nearPoint, (nearPoint - transform().position()).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 v = ScreenToViewportPoint(Vector3(screen));
  return ViewportPointToRay({v.x, v.y});
}

Vector3 Camera::WorldToDisplayPoint(Vector3 world) const {
  const Vector3 s = WorldToScreenPoint(world);
  // Display y runs down from the top: on a 720-pixel-high screen, y 700 becomes 20.
  return {s.x, static_cast<float>(Screen::height()) - s.y, s.z};
}

}  // namespace engine
