#pragma once

#include <cstdint>

namespace app {

/// Counts the heap allocations made through `operator new`, on every thread. Its source replaces
/// the global `operator new`, so it is linked only into the benchmark and the tests that count.
struct AllocationCount {
    /// Allocations since the program started.
    static std::uint64_t SoFar();
};

} // namespace app
