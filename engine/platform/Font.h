#pragma once
// Text drawing with the DejaVu fonts: a line or a wrapped paragraph rendered into a texture.
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Texture.h"

namespace engine {

struct TextStyle {
  int pixelSize = 24;
  bool bold = false;
  int wrapWidth = 0;       // pixels; 0 keeps each line whole
  int alignment = 0;       // lines within the block: 0 left, 1 centre, 2 right
  bool operator==(const TextStyle&) const = default;
};

/// Renders `text` (UTF-8, '\n' breaks lines) in white on clear; tint it when drawing.
/// Returns null for empty text. Results are cached by text and style.
[[nodiscard]] std::shared_ptr<const Texture> RenderText(std::string_view text, const TextStyle& style);
/// The size in pixels that RenderText would produce.
[[nodiscard]] Vector2 MeasureText(std::string_view text, const TextStyle& style);
/// Drops cached text pictures (their holders keep them).
void ClearTextCache();

}  // namespace engine
