#include "app/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the global allocator hands out raw blocks
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
} // namespace

namespace app {
std::uint64_t AllocationCount::SoFar() { return allocations.load(std::memory_order_relaxed); }
} // namespace app

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The nothrow forms too, so that every block is freed by the matching delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
// The global allocator frees raw blocks: there is no owner type to pass.
void operator delete(void* p) noexcept { std::free(p); }                // NOLINT(cppcoreguidelines-owning-memory)
void operator delete[](void* p) noexcept { std::free(p); }              // NOLINT(cppcoreguidelines-owning-memory)
void operator delete(void* p, std::size_t) noexcept { std::free(p); }   // NOLINT(cppcoreguidelines-owning-memory)
void operator delete[](void* p, std::size_t) noexcept { std::free(p); } // NOLINT(cppcoreguidelines-owning-memory)
