#pragma once
// Pictures in memory: RGBA pixels that sprites, images and meshes draw with.
// Load one with engine::LoadTexture(world, "Images/X") (engine/render/Sprite.h) or
// world.Service<Resources>().Load<Texture>("Images/X").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An RGBA picture (row 0 at the top). Edits through SetPixel show once Apply is called.
class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, Color fill = Color::Clear()) { Resize(width, height, fill); }

  std::string name;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  /// Four bytes per pixel, r g b a, rows from the top.
  [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  [[nodiscard]] std::vector<std::uint8_t>& mutablePixels() { return pixels_; }
  /// Bumped by Apply; drawing code re-uploads when it changes.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

  void Resize(int width, int height, Color fill = Color::Clear()) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    if (!(fill == Color::Clear()))
      for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, fill);
    Apply();
  }
  /// Pixel (x, y) with y counted from the bottom row, as texture coordinates are.
  void SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[Offset(x, y)];
    p[0] = ToByte(c.r); p[1] = ToByte(c.g); p[2] = ToByte(c.b); p[3] = ToByte(c.a);
  }
  [[nodiscard]] Color GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &pixels_[Offset(x, y)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  /// Publishes pixel edits to the screen.
  void Apply() { ++revision_; }

  /// Cache of the uploaded copy, owned by the display that drew it last.
  mutable std::shared_ptr<void> native;
  mutable std::uint64_t nativeRevision = 0;

 private:
  [[nodiscard]] std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  }
  static std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t revision_ = 1;
};

}  // namespace engine
