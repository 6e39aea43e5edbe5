/*
 * Reports the user's language, read from the locale variables of the environment, and the size of
 * the heap. `Language` picks one variable's text and `LanguageOf` turns it into an English name. A
 * locale that matches nothing becomes "Unknown" rather than an error.
 */
#include "engine/core/system_info.h"

#include <array>
#include <cstdlib>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// Chinese is not listed because `LanguageOf` must also look at its country or script.
constexpr std::array<std::pair<std::string_view, std::string_view>, 34> Languages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},     {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},   {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
    {"he", "Hebrew"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
    {"ko", "Korean"},     {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"nb", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

} // namespace

// "pt_BR.UTF-8" is cut to "pt" and gives "Portuguese"; "C" matches no code and gives "Unknown".
std::string SystemInfo::LanguageOf(std::string_view locale) {
    // "ll_CC.codeset@modifier": the language, then the country.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language == "zh") {
        const std::size_t cut = locale.find_first_of("_-");
        const std::string_view rest = cut == std::string_view::npos ? std::string_view() : locale.substr(cut + 1);
        // Only the start is compared, since a codeset may follow: "zh_CN.UTF-8" leaves "CN.UTF-8".
        if (rest.starts_with("CN") || rest.starts_with("SG") || rest.starts_with("Hans")) return "ChineseSimplified";
        if (rest.starts_with("TW") || rest.starts_with("HK") || rest.starts_with("MO") || rest.starts_with("Hant"))
            return "ChineseTraditional";
        return "Chinese";
    }
    for (const auto& [code, name] : Languages) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

std::string SystemInfo::Language() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable); // NOLINT(concurrency-mt-unsafe): read on the main thread only
        // An empty variable counts as unset; the first filled one decides, even when its language
        // is unknown.
        if (value && *value) {
            const std::string_view text(value);
            // LANGUAGE may list several, separated by colons; the first counts.
            return LanguageOf(text.substr(0, text.find(':')));
        }
    }
    return "Unknown";
}

SystemInfo::Memory SystemInfo::HeapMemory() {
    Memory memory;
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own lie outside the arena, so `hblkhd` is added to both sums: an
    // arena of 10 MB with 6 in use, plus 2 mapped, gives 8 allocated and 12 reserved.
    memory.allocated = info.uordblks + info.hblkhd;
    memory.reserved = info.arena + info.hblkhd;
    memory.unusedReserved = info.fordblks;
#endif
    return memory;
}

} // namespace engine
