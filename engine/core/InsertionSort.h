#pragma once
// A stable sort for the short lists sorted every frame (cameras, canvases): std::stable_sort
// takes scratch memory from the heap on every call, this sorts in place.
#include <utility>
#include <vector>

namespace engine {

/// Sorts `items` by `less`, keeping equal items in their order.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    T item = std::move(items[i]);
    std::size_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = std::move(items[j - 1]);
    items[j] = std::move(item);
  }
}

}  // namespace engine
