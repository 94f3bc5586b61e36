#pragma once
// A minimal PNG encoder (8-bit RGBA, uncompressed deflate blocks) for the pictures the backend serves.
#include <cstdint>
#include <string>
#include <vector>

namespace bt::server {

/// An RGBA picture being drawn: rows top to bottom, 4 bytes per pixel.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  void Set(int x, int y, std::uint32_t colorRgba);
};

/// The PNG file bytes of the canvas.
[[nodiscard]] std::string EncodePng(const Canvas& canvas);

}  // namespace bt::server
