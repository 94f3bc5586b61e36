#include "engine/render/RenderList.h"

#include <algorithm>

namespace engine {

DrawBatch& RenderList::Add(const Texture* texture, int sortingOrder, float sortDepth) {
  if (order_.size() == pool_.size()) pool_.emplace_back();
  DrawBatch& batch = pool_[order_.size()];
  batch.texture = texture;
  batch.vertices.clear();
  batch.indices.clear();
  batch.sortingOrder = sortingOrder;
  batch.sortDepth = sortDepth;
  batch.sequence = order_.size();
  order_.push_back(&batch);
  return batch;
}

void RenderList::Sort() {
  // The sequence makes every key distinct, so an unstable sort keeps submission order on ties
  // (and, unlike a stable one, needs no scratch memory).
  std::sort(order_.begin(), order_.end(), [](const DrawBatch* a, const DrawBatch* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    if (a->sortDepth != b->sortDepth) return a->sortDepth > b->sortDepth;
    return a->sequence < b->sequence;
  });
}

}  // namespace engine
