#pragma once
// The in-place shuffle of the game's lists, drawn from the run's random generator.
#include <utility>
#include <vector>

#include "engine/services/Services.h"

namespace ListShuffle {

/// Fisher-Yates from the end: while n > 0, draw k in [0, n), decrease n and swap items k and n.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int n = static_cast<int>(list.size()); n > 0;) {
    const int k = engine::Random().Range(0, n);
    --n;
    std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
  }
}

}  // namespace ListShuffle
