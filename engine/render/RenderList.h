#pragma once
// Batches of screen-space triangles collected from renderers and widgets, then drawn in order.
// A list keeps its batches and their storage from frame to frame, so a steady frame allocates
// nothing.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/ScreenVertex.h"
#include "engine/platform/Texture.h"

namespace engine {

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
  /// Starts a batch with no vertices or indices; they follow through the returned reference.
  DrawBatch& Add(const Texture* texture, int sortingOrder, float sortDepth);
  /// Sorts by sorting order, then far to near, then submission order.
  void Sort();
  /// This frame's batches, in submission order until sorted.
  [[nodiscard]] const std::vector<DrawBatch*>& batches() const { return order_; }
  void Clear() { order_.clear(); }

 private:
  std::deque<DrawBatch> pool_;  // every batch made so far, kept for its storage; never moves
  std::vector<DrawBatch*> order_;
};

}  // namespace engine
