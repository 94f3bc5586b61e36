#pragma once
// Counts heap allocations made by the calling thread: every malloc, calloc, realloc and aligned
// allocation of the program and its libraries (operator new among them, as it calls malloc).
#include <cstdint>

namespace bench {

/// Allocations the calling thread has made since it began.
[[nodiscard]] std::uint64_t AllocationCount();

}  // namespace bench
