/*
 * Expresses the screen's safe area as anchor fractions of the screen size, with no extra size or
 * offset.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace engine {

void SafeArea::LateUpdate() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Avoids dividing by zero and leaves the rect as it was.
  if (w <= 0 || h <= 0) return;
  const Rect area = Screen::safeArea();
  RectLayout& r = transform().rect ? *transform().rect : transform().rect.emplace();
  r.anchorMin = {area.x / w, area.y / h};
  r.anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
  r.sizeDelta = {0, 0};
  r.anchoredPosition = {0, 0};
}

}  // namespace engine
