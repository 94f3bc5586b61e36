#include "engine/render/RenderList.h"

#include <algorithm>

namespace engine {

DrawBatch& RenderList::Add(const Texture* texture, int sortingOrder, float sortDepth) {
  DrawBatch& batch = batches_.emplace_back();
  batch.texture = texture;
  batch.sortingOrder = sortingOrder;
  batch.sortDepth = sortDepth;
  batch.sequence = next_++;
  return batch;
}

void RenderList::Sort() {
  std::stable_sort(batches_.begin(), batches_.end(), [](const DrawBatch& a, const DrawBatch& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.sortDepth != b.sortDepth) return a.sortDepth > b.sortDepth;
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
