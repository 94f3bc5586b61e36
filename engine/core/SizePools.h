#pragma once
// Places by size for what the frame loop makes and drops by the hundred (scene objects,
// components, routine frames): freed places are reused, newest first, so a steady frame takes
// nothing from the heap. The world's thread only.
#include <cstddef>

namespace engine {

/// A place of at least `size` bytes with the heap's alignment.
[[nodiscard]] void* TakePooled(std::size_t size);
/// Gives back a place that TakePooled returned for the same `size`.
void GivePooled(void* place, std::size_t size) noexcept;

}  // namespace engine
