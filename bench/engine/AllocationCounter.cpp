// Replaces glibc's allocation entry points for the whole process (libraries included, and libc's
// own callers such as strdup) with counting ones that hand the work to glibc's allocator, so that
// glibc's free releases what they return. The count is per thread: a frame is measured on its
// own thread, and the backend's or the picture decoder's threads do not leak into it.
#include "bench/engine/AllocationCounter.h"

#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* pointer, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
}

namespace {

// Initial-exec storage in the program itself: reading it never allocates.
thread_local std::uint64_t allocations = 0;

void* Counted(void* pointer) {
  ++allocations;
  return pointer;
}

[[nodiscard]] bool ValidAlignment(std::size_t alignment) {
  return alignment >= sizeof(void*) && (alignment & (alignment - 1)) == 0;
}

[[nodiscard]] std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return allocations; }
}  // namespace bench

extern "C" {

void* malloc(std::size_t size) noexcept { return Counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) noexcept { return Counted(__libc_calloc(count, size)); }
// A realloc to zero bytes frees; every other one may move the block, so it counts.
void* realloc(void* pointer, std::size_t size) noexcept {
  return size == 0 ? __libc_realloc(pointer, size) : Counted(__libc_realloc(pointer, size));
}
void* reallocarray(void* pointer, std::size_t count, std::size_t size) noexcept {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(pointer, bytes);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept { return Counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return Counted(__libc_memalign(alignment, size)); }
int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept {
  if (!ValidAlignment(alignment)) return EINVAL;
  void* pointer = Counted(__libc_memalign(alignment, size));
  if (!pointer && size != 0) return ENOMEM;
  *result = pointer;
  return 0;
}
void* valloc(std::size_t size) noexcept { return Counted(__libc_memalign(PageSize(), size)); }
void* pvalloc(std::size_t size) noexcept {
  const std::size_t page = PageSize();
  return Counted(__libc_memalign(page, (size + page - 1) / page * page));
}

}  // extern "C"
