#pragma once
// Pictures in memory: RGBA pixels that sprites, images and meshes draw with.
// Load one with engine::LoadTexture(world, "Images/X") (engine/render/Sprite.h) or
// world.Service<Resources>().Load<Texture>("Images/X").
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels made on demand, by whichever thread asks first; the others wait for them.
class DeferredPixels {
 public:
  explicit DeferredPixels(std::function<std::vector<std::uint8_t>()> decode) : decode_(std::move(decode)) {}
  /// Makes the pixels unless another thread has; returns once they exist. Safe from any thread.
  void Make() {
    std::call_once(made_, [this] {
      pixels_ = decode_();
      decode_ = nullptr;
    });
  }
  /// The made pixels (made here if no thread has begun them).
  [[nodiscard]] const std::vector<std::uint8_t>& pixels() {
    Make();
    return pixels_;
  }
  /// Hands the made pixels over; only for their last reader, as nobody can read them after (a
  /// worker that only makes them may still hold this).
  [[nodiscard]] std::vector<std::uint8_t> Take() {
    Make();
    return std::move(pixels_);
  }

 private:
  std::once_flag made_;
  std::function<std::vector<std::uint8_t>()> decode_;
  std::vector<std::uint8_t> pixels_;
};

/// An RGBA picture (row 0 at the top). Edits through SetPixel show once Apply is called. A picture
/// loaded with nothing to show it on may hold only its size until its pixels are first read.
class Texture {
 public:
  Texture() = default;
  Texture(int width, int height, Color fill = Color::Clear()) { Resize(width, height, fill); }

  std::string name;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  /// Four bytes per pixel, r g b a, rows from the top.
  [[nodiscard]] const std::vector<std::uint8_t>& pixels() const {
    if (deferred_) Decode();
    return pixels_;
  }
  [[nodiscard]] std::vector<std::uint8_t>& mutablePixels() {
    if (deferred_) Decode();
    return pixels_;
  }
  /// Whether the pixels are in this texture (false while a deferred decode has not reached it).
  [[nodiscard]] bool decoded() const { return !deferred_; }
  /// The deferred decode of the pixels, for a worker to run ahead of their first read; null once
  /// decoded.
  [[nodiscard]] std::shared_ptr<DeferredPixels> pendingPixels() const { return deferred_; }
  /// Makes this a `width` x `height` picture of `pixels` (width * height * 4 bytes, r g b a).
  void Assign(int width, int height, std::vector<std::uint8_t> pixels) {
    DeferPixels(width, height, nullptr);
    pixels_ = std::move(pixels);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  }
  /// Makes this a `width` x `height` picture whose pixels `decode` makes on their first read;
  /// `decode` must return exactly width * height * 4 bytes and must not throw.
  void DeferPixels(int width, int height, std::function<std::vector<std::uint8_t>()> decode) {
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    pixels_.clear();
    deferred_ = decode ? std::make_shared<DeferredPixels>(std::move(decode)) : nullptr;
    decodeHolders_ = deferred_ ? std::make_shared<const bool>(true) : nullptr;
    Apply();
  }
  /// Bumped by Apply; drawing code re-uploads when it changes.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

  void Resize(int width, int height, Color fill = Color::Clear()) {
    deferred_ = nullptr;
    decodeHolders_ = nullptr;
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
    std::uint8_t* p = &mutablePixels()[Offset(x, y)];
    p[0] = ToByte(c.r); p[1] = ToByte(c.g); p[2] = ToByte(c.b); p[3] = ToByte(c.a);
  }
  [[nodiscard]] Color GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &pixels()[Offset(x, y)];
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
  void Decode() const {
    // A copied texture shares the decode: only its last holder may take the pixels. Workers that
    // make them ahead hold the decode too, but never read the pixels, so they do not count.
    const auto deferred = std::move(deferred_);
    const bool alone = decodeHolders_.use_count() == 1;
    decodeHolders_ = nullptr;
    // Not one conditional expression: with the const reference beside it, the taken pixels
    // would become a const value and be copied after all.
    if (alone)
      pixels_ = deferred->Take();
    else
      pixels_ = deferred->pixels();
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  }

  int width_ = 0;
  int height_ = 0;
  mutable std::vector<std::uint8_t> pixels_;
  mutable std::shared_ptr<DeferredPixels> deferred_;
  // Shared by the textures that share the decode (copies), and by nothing else.
  mutable std::shared_ptr<const bool> decodeHolders_;
  std::uint64_t revision_ = 1;
};

}  // namespace engine
