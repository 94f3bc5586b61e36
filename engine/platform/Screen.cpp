/*
 * Answers size questions from the current world's open display, and from settings shared by the
 * whole process when there is none. The safe area and orientation are worked out from width() and
 * height() on each call, so they follow whichever source is in use. A configured safe area applies
 * even while a display is open.
 */
#include "engine/platform/Screen.h"

#include "engine/core/World.h"
#include "engine/platform/Display.h"

namespace engine {
namespace {

struct ScreenSettings {
  int width = 1280;
  int height = 720;
  Rect safeArea;
};
ScreenSettings& Settings() {
  static ScreenSettings settings;
  return settings;
}

const Display* OpenDisplay() {
  if (!World::HasCurrent()) return nullptr;
  const Display* display = World::Current().FindService<Display>();
  return display && display->isOpen() ? display : nullptr;
}

}  // namespace

int Screen::width() {
  const Display* d = OpenDisplay();
  return d ? d->width() : Settings().width;
}

int Screen::height() {
  const Display* d = OpenDisplay();
  return d ? d->height() : Settings().height;
}

Rect Screen::safeArea() {
  const Rect& area = Settings().safeArea;
  const Rect full{0, 0, static_cast<float>(width()), static_cast<float>(height())};
  if (area.width <= 0 || area.height <= 0) return full;
  // Kept inside the screen, whatever was configured.
  const float x = Clamp(area.x, 0, full.width), y = Clamp(area.y, 0, full.height);
  // On a 1280-pixel-wide screen, an area with x 100 and width 1280 keeps its x and is cut to width
  // 1180.
  return {x, y, Clamp(area.width, 0, full.width - x), Clamp(area.height, 0, full.height - y)};
}

ScreenOrientation Screen::orientation() {
  // A square screen counts as landscape.
  return width() >= height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSize(int w, int h) {
  // A side of zero or less leaves that side's setting as it was.
  if (w > 0) Settings().width = w;
  if (h > 0) Settings().height = h;
}

void Screen::SetSafeArea(Rect area) { Settings().safeArea = area; }

}  // namespace engine
