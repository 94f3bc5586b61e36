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

/// An allocator over the pools, for std::allocate_shared of what a playing frame makes.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>& /*other*/) noexcept {}
  [[nodiscard]] T* allocate(std::size_t count) { return static_cast<T*>(TakePooled(count * sizeof(T))); }
  void deallocate(T* place, std::size_t count) noexcept { GivePooled(place, count * sizeof(T)); }
  friend bool operator==(const PoolAllocator& /*a*/, const PoolAllocator& /*b*/) { return true; }
};

}  // namespace engine
