// Replaces glibc's allocation entry points for the whole process (libraries included, and libc's
// own callers such as strdup) with counting ones that hand the work to glibc's allocator, so that
// glibc's free releases what they return. The count is per thread: a frame is measured on its
// own thread, and the backend's or the picture decoder's threads do not leak into it.
#include "bench/engine/AllocationCounter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* pointer, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
}

namespace {

// Initial-exec storage in the program itself: reading it never allocates.
thread_local std::uint64_t allocations = 0;

// Call stacks of the allocations made while recording, in fixed storage (recording must not
// allocate); stacks beyond the capacity are counted but not kept.
constexpr std::size_t kStackCapacity = 512;
thread_local bool recording = false;
thread_local bench::AllocationStack stacks[kStackCapacity];
thread_local std::size_t stackCount = 0;

void* Counted(void* pointer) {
  ++allocations;
  if (recording) {
    recording = false;  // the unwinder may allocate on its first use in a library
    if (stackCount < kStackCapacity) {
      bench::AllocationStack& stack = stacks[stackCount];
      stack.depth = backtrace(stack.frames, bench::AllocationStack::kMaxDepth);
    }
    ++stackCount;
    recording = true;
  }
  return pointer;
}

[[nodiscard]] bool ValidAlignment(std::size_t alignment) {
  return alignment >= sizeof(void*) && (alignment & (alignment - 1)) == 0;
}

[[nodiscard]] std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return allocations; }

void RecordAllocationStacks(bool on) {
  if (on) {
    void* frame[1];
    (void)backtrace(frame, 1);  // loads the unwinder now rather than inside a measured frame
    stackCount = 0;
  }
  recording = on;
}

std::span<const AllocationStack> RecordedAllocationStacks() {
  return {stacks, stackCount < kStackCapacity ? stackCount : kStackCapacity};
}

std::string Where(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_fname) return "?";
  char offset[32];
  std::snprintf(offset, sizeof offset, "+0x%zx",
                static_cast<std::size_t>(static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase)));
  return std::string(info.dli_fname) + offset;
}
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
