#pragma once
// ListExtensions: an in-place shuffle drawn from the run's generator, and moving one item.
#include <iterator>
#include <utility>

#include "engine/services/Services.h"

namespace ListExtensions {

/// Fisher-Yates from the end, with engine::Random(), so a seed reproduces the order.
template <class List>
void Shuffle(List& list) {
  for (int n = static_cast<int>(std::size(list)); n > 0;) {
    const int k = engine::Random().Range(0, n);
    --n;
    using std::swap;
    swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
  }
}

/// Moves the item at `from` to `to` (an index into the list once the item is out); does nothing
/// when either index is outside the list.
template <class List>
void MoveItemIndex(List& list, int from, int to) {
  const int count = static_cast<int>(std::size(list));
  if (from < 0 || from >= count || to < 0 || to >= count) return;
  auto item = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(std::begin(list) + from);
  list.insert(std::begin(list) + to, std::move(item));
}
template <class List>
void MoveItemIndex(List* list, int from, int to) {
  if (list) MoveItemIndex(*list, from, to);
}

}  // namespace ListExtensions

namespace Quorvell::Venmark {
namespace ListExtensions = ::ListExtensions;
}  // namespace Quorvell::Venmark
