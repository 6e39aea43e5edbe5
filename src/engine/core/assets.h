#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Where the game's read-only assets are (fonts, icons, sounds, configuration). The application
/// sets the root once at start; tests take it from the `CM_ASSETS` environment variable.
class Assets {
public:
    static void SetRoot(std::filesystem::path root);
    /// The root folder; empty when none was set or found.
    static const std::filesystem::path& Root();
    /// The full path of an asset given relative to the root ("fonts/Comfortaa-Bold.ttf").
    static std::filesystem::path Resolve(const std::filesystem::path& relative);
    /// The whole text of an asset, or nothing when it is missing or unreadable.
    static std::optional<std::string> ReadText(const std::filesystem::path& relative);
    /// Looks for the asset folder: `CM_ASSETS`, then next to the executable, then the installed
    /// share folder, then the source tree the program was built from.
    static std::optional<std::filesystem::path> Locate(const std::filesystem::path& executable,
                                                       const std::filesystem::path& sourceTree);
};

} // namespace engine
