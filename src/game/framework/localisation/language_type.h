#pragma once

#include <cstdint>

namespace Drovi::Localisation {

/// The languages the game can tell apart.
enum class LanguageType : std::uint8_t {
    English = 0,
    French = 1,
    Japanese = 2,
    Korean = 3,
    ChineseSimplified = 4,
    ChineseTraditional = 5,
    Chinese = 6,
    German = 7,
    Portuguese = 8,
    Spanish = 9,
    Turkish = 10,
    Russian = 11,
    Italian = 12,
    Ukrainian = 13,
    Unknown = 14,
};

} // namespace Drovi::Localisation
