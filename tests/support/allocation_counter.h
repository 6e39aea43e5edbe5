#pragma once

#include <cstddef>

namespace testing_support {

/// Counts heap allocations between `Arm` and `Disarm`. Link `allocation_counter.cpp` and the
/// program's `src/app/allocation_count.cpp` into a test binary of its own: the second replaces the
/// global operator new for the whole binary.
struct AllocationCounter {
    static void Arm();
    static std::size_t Disarm(); ///< Returns the allocations made since `Arm`.
};

} // namespace testing_support
