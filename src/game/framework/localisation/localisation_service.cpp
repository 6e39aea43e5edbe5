/*
 * Answers text look-ups with a fixed "not found" and turns the system's language name into a
 * LanguageType by comparing it with a small table.
 */
#include "game/framework/localisation/localisation_service.h"

#include "engine/core/system_info.h"

#include <array>
#include <utility>

using Drovi::Localisation::LanguageType;

bool LocalisationService::TryGetLocalizedValue(const std::string& /*id*/, std::string& localized) {
    // Cleared so that a caller who reuses the string is not left with an old text.
    localized.clear();
    return false;
}

// Asks the system on each call; nothing is cached here.
LanguageType LocalisationService::GetLanguage() const { return LanguageOf(engine::SystemInfo::Language()); }

LanguageType LocalisationService::LanguageOf(std::string_view systemLanguage) {
    static constexpr std::array<std::pair<std::string_view, LanguageType>, 14> Names{{
        {"English", LanguageType::English},
        {"French", LanguageType::French},
        {"German", LanguageType::German},
        {"Italian", LanguageType::Italian},
        {"Japanese", LanguageType::Japanese},
        {"Korean", LanguageType::Korean},
        {"Portuguese", LanguageType::Portuguese},
        {"Russian", LanguageType::Russian},
        {"Spanish", LanguageType::Spanish},
        {"Turkish", LanguageType::Turkish},
        {"Ukrainian", LanguageType::Ukrainian},
        {"Chinese", LanguageType::Chinese},
        {"ChineseSimplified", LanguageType::ChineseSimplified},
        {"ChineseTraditional", LanguageType::ChineseTraditional},
    }};
    for (const auto& [name, language] : Names) {
        // Whole names are compared, so "ChineseSimplified" is not caught by the earlier "Chinese".
        // A name in another case, or an empty one, ends as Unknown.
        if (name == systemLanguage) return language;
    }
    return LanguageType::Unknown;
}
