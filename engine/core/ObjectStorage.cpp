// Scene objects and components come from pools by size, so the objects of one type lie side by
// side in memory in the order they were made: a frame that walks them streams through memory
// instead of hopping between heap blocks. Freed places are reused, newest first. Routine frames
// come from the same pools.
#include <array>
#include <cstddef>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SizePools.h"

// Under AddressSanitizer every object keeps its own heap block, so a use after free is still caught.
namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);  // every place keeps the heap's alignment
constexpr std::size_t kLargest = 1024;                     // larger objects take plain heap blocks
constexpr std::size_t kChunkBytes = 64 * 1024;

/// Places of one size, carved from chunks that live as long as the process.
struct SizePool {
  void* freed = nullptr;  // a list threaded through the freed places
  std::byte* next = nullptr;
  std::byte* end = nullptr;

  void* Take(std::size_t size) {
    if (freed) {
      void* place = freed;
      freed = *static_cast<void**>(place);
      return place;
    }
    if (next + size > end) {
      // Never returned: objects may be destroyed during the process's teardown.
      next = static_cast<std::byte*>(::operator new(kChunkBytes));
      end = next + kChunkBytes - kChunkBytes % size;
    }
    void* place = next;
    next += size;
    return place;
  }
  void Give(void* place) {
    *static_cast<void**>(place) = freed;
    freed = place;
  }
};

std::array<SizePool, kLargest / kGrain + 1>& Pools() {
  static auto* pools = new std::array<SizePool, kLargest / kGrain + 1>();
  return *pools;
}

constexpr std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

}  // namespace

void* TakePooled(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  const std::size_t rounded = Rounded(size);
  return Pools()[rounded / kGrain].Take(rounded);
}

void GivePooled(void* place, std::size_t size) noexcept {
  if (!place) return;
  if (!kPooled || size > kLargest) return ::operator delete(place);
  Pools()[Rounded(size) / kGrain].Give(place);
}

void* Object::operator new(std::size_t size) { return TakePooled(size); }

void Object::operator delete(void* place, std::size_t size) noexcept { GivePooled(place, size); }

}  // namespace engine
