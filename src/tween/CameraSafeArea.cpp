/*
 * Fits the camera's viewport to the safe area once, at Start.
 */
#include "src/tween/CameraSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

void CameraSafeArea::Start() {
  thisCamera = gameObject().GetComponent<engine::Camera>();
  engine::Camera* camera = thisCamera.Get();
  if (!camera) return;
  const engine::Rect area = engine::Screen::safeArea();
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // Division turns pixels into screen fractions: an area starting at x 100 on a 2000-wide screen
  // gives 0.05.
  camera->rect = {area.x / width, area.y / height, area.width / width, area.height / height};
}
