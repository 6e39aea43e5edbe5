#pragma once

#include <cstddef>

namespace testing_support {

/// Counts heap allocations while armed. Link `allocation_counter.cpp` into a test binary of its
/// own: it replaces the global operator new for the whole binary.
struct AllocationCounter {
    static void Arm();
    static std::size_t Disarm(); ///< Returns the allocations made since `Arm`.
};

} // namespace testing_support
