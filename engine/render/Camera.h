#pragma once
// Cameras: where the world is seen from, and the conversions between screen, viewport and world.
//
// Screen points are in pixels from the bottom-left corner of the screen, y up; viewport points run
// 0..1 over the camera's rect; z of a screen or viewport point is the distance in front of the camera.
// A camera looks along its transform's +z axis, with +y up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Ray.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// A view of the world drawn into a part of the screen, ordered by `depth`.
class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5;   // half the view's height, in world units
  float fieldOfView = 60;       // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;              // cameras draw from low to high depth
  Rect rect{0, 0, 1, 1};        // normalised viewport inside the screen
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;

  /// The enabled camera tagged "MainCamera", else the enabled one with the lowest depth.
  [[nodiscard]] static Camera* main();
  /// Every enabled camera of the current world, from low to high depth.
  [[nodiscard]] static std::vector<Camera*> AllByDepth();

  /// The camera's rectangle on the screen, in pixels.
  [[nodiscard]] Rect pixelRect() const;
  [[nodiscard]] float aspect() const;

  [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const;
  [[nodiscard]] Ray ViewportPointToRay(Vector2 viewport) const;
  /// A world point in display pixels from the top-left (z: distance in front), for drawing.
  [[nodiscard]] Vector3 WorldToDisplayPoint(Vector3 world) const;

 protected:
  void OnEnable() override;
};
ENGINE_REFLECTED(Camera);

}  // namespace engine

ENGINE_ENUM(engine::CameraClearFlags, SolidColor, Depth, Nothing)
