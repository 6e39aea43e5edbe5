#pragma once

#include <cstdint>

namespace app {

/// Counts the heap allocations made through `operator new` by the benchmark program, on every
/// thread. Its source replaces the global `operator new` and belongs in the benchmark alone.
struct BenchAllocations {
    /// Allocations since the program started.
    static std::uint64_t SoFar();
};

} // namespace app
