#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the running system tells about itself: its language and the memory the process holds.
class SystemInfo {
public:
    /// The memory of the process's heap, in bytes.
    struct Memory {
        std::size_t allocated = 0;      ///< In use by the program.
        std::size_t reserved = 0;       ///< Taken from the system.
        std::size_t unusedReserved = 0; ///< Taken from the system but free.
    };

    /// The system language's English name ("English", "French", "ChineseSimplified",
    /// "ChineseTraditional", "Chinese"...), read from the locale variables; "Unknown" when none is set.
    static std::string Language();
    /// The same for a locale text such as "fr_FR.UTF-8" or "zh_TW".
    static std::string LanguageOf(std::string_view locale);
    static Memory HeapMemory();
};

} // namespace engine
