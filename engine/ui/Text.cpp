/*
 * Renders a label to a texture at screen resolution and places it in the rect. StyleOf converts
 * canvas units to pixels for both Overflows and Draw, so measuring and drawing follow the same
 * font size and wrap width. Draw then divides the picture's size by the scale to get back to
 * canvas units.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/platform/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {

TextStyle StyleOf(const Text& text, const Rect& area, float scale) {
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
  style.bold = text.bold;
  // 0 stands for no wrapping, so a wrapped label in a very narrow rect still gets 1.
  style.wrapWidth = text.wrap ? std::max(1, static_cast<int>(area.width * scale)) : 0;
  style.alignment = static_cast<int>(text.alignment) % 3;
  return style;
}

}  // namespace

bool Text::Overflows() const {
  if (text.empty()) return false;
  const Canvas* canvas = CanvasOf(gameObject());
  const auto placement = PlacementOf(gameObject());
  if (!canvas || !placement) return false;
  const float scale = canvas->scaleFactor();
  const Rect area = placement->rect;
  const Vector2 size = MeasureText(text, StyleOf(*this, area, scale));
  // A pixel of slack for rounding the font to whole pixels.
  return size.x > area.width * scale + 1 || size.y > area.height * scale + 1;
}

void Text::Draw(UIDrawContext& context) const {
  if (text.empty()) return;
  const float scale = context.scaleFactor();
  const Rect area = context.placement.rect;
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const auto picture = RenderText(text, StyleOf(*this, area, scale));
  if (!picture) return;
  // Rendered at screen resolution; drawn back at canvas size.
  const float w = static_cast<float>(picture->width()) / scale, h = static_cast<float>(picture->height()) / scale;
  const float x = area.x + (area.width - w) * static_cast<float>(column) * 0.5f;
  // y grows upwards, so the top row takes all the free height: with 80 spare, upper adds 80,
  // middle 40, lower 0.
  const float y = area.y + (area.height - h) * (1.0f - static_cast<float>(row) * 0.5f);
  context.Quad(picture.get(), {x, y, w, h}, {0, 0, 1, 1}, DrawColor(context.alpha));
  // The quad is given a bare pointer; this keeps the texture alive after the local goes.
  held_ = picture;
}

}  // namespace engine
