#pragma once
// Counts heap allocations made through the global operator new of this program.
#include <cstdint>

namespace bench {

/// Allocations made since the program began.
[[nodiscard]] std::uint64_t AllocationCount();

}  // namespace bench
