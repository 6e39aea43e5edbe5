/*
 * Counts allocations as the difference between two readings of one running total.
 */
#include "support/allocation_counter.h"

#include "app/allocation_count.h"

#include <atomic>

namespace {
std::atomic<std::uint64_t> start{0};
} // namespace

namespace testing_support {
void AllocationCounter::Arm() { start = app::AllocationCount::SoFar(); }
// Leaves `start` unchanged, so a repeated call still counts from `Arm`.
std::size_t AllocationCounter::Disarm() { return static_cast<std::size_t>(app::AllocationCount::SoFar() - start); }
} // namespace testing_support
