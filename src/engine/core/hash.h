#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// The 64-bit FNV-1a hash of `size` bytes: quick, and the same on every machine whatever the width
/// of its `size_t`. Narrowed to a shorter key, its low bits are as well mixed as its high ones.
inline std::uint64_t HashBytes(const void* data, std::size_t size) {
    std::uint64_t hash = 1469598103934665603ULL;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    return hash;
}

} // namespace engine
