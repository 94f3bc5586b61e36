#pragma once
// Counts heap allocations made by the calling thread: every malloc, calloc, realloc and aligned
// allocation of the program and its libraries (operator new among them, as it calls malloc).
#include <cstdint>
#include <span>
#include <string>

namespace bench {

/// Allocations the calling thread has made since it began.
[[nodiscard]] std::uint64_t AllocationCount();

/// The call stack of one allocation, innermost frame first.
struct AllocationStack {
  static constexpr int kMaxDepth = 28;
  void* frames[kMaxDepth];
  int depth = 0;
};

/// Starts (clearing what was kept) or stops keeping the call stack of each of this thread's allocations.
void RecordAllocationStacks(bool on);
/// The stacks kept since recording last started (the first few hundred).
[[nodiscard]] std::span<const AllocationStack> RecordedAllocationStacks();
/// "file+0xoffset" of a code address, for addr2line.
[[nodiscard]] std::string Where(const void* address);

}  // namespace bench
