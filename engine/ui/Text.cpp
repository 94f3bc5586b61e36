#include "engine/ui/Text.h"

#include <cmath>

#include "engine/platform/Font.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void Text::Draw(UIDrawContext& context) const {
  if (text.empty()) return;
  const float scale = context.scaleFactor();
  const Rect area = context.placement.rect;
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
  style.bold = bold;
  style.wrapWidth = wrap ? std::max(1, static_cast<int>(area.width * scale)) : 0;
  style.alignment = column;
  const auto picture = RenderText(text, style);
  if (!picture) return;
  // Rendered at screen resolution; drawn back at canvas size.
  const float w = static_cast<float>(picture->width()) / scale, h = static_cast<float>(picture->height()) / scale;
  const float x = area.x + (area.width - w) * static_cast<float>(column) * 0.5f;
  const float y = area.y + (area.height - h) * (1.0f - static_cast<float>(row) * 0.5f);
  context.Quad(picture.get(), {x, y, w, h}, {0, 0, 1, 1}, DrawColor(context.alpha));
  held_ = picture;
}

}  // namespace engine
