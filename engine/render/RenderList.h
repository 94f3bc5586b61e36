#pragma once
// Batches of screen-space triangles collected from renderers and widgets, then drawn in order.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// One corner of a screen triangle: pixels from the top-left, colour, texture coordinate.
struct ScreenVertex {
  Vector2 position;
  Color color = Color::White();
  Vector2 uv;
};

/// Triangles that share a texture and a clip rectangle, drawn in one call.
struct DrawBatch {
  const Texture* texture = nullptr;  // null: plain colour
  std::vector<ScreenVertex> vertices;
  std::vector<int> indices;
  float sortDepth = 0;   // larger is farther; sorted before drawing within one sorting order
  int sortingOrder = 0;
  std::uint64_t sequence = 0;  // submission order, the last tie-breaker
};

/// What one camera or canvas draws this frame.
class RenderList {
 public:
  /// Starts a batch; vertices and indices follow through the returned reference.
  DrawBatch& Add(const Texture* texture, int sortingOrder, float sortDepth);
  /// Sorts by sorting order, then far to near, then submission order.
  void Sort();
  [[nodiscard]] const std::vector<DrawBatch>& batches() const { return batches_; }
  void Clear() { batches_.clear(); next_ = 0; }

 private:
  std::vector<DrawBatch> batches_;
  std::uint64_t next_ = 0;
};

}  // namespace engine
