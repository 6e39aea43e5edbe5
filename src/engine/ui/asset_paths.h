#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where the game's asset folder is. The application sets it from its options; without that the
/// environment variable CM_ASSETS is used, and then "assets" next to the working directory.
class AssetPaths {
public:
    static void SetRoot(std::string root);
    [[nodiscard]] static std::string Root();
    /// The full path of a file given relative to the asset folder ("fonts/Comfortaa-Bold.ttf").
    [[nodiscard]] static std::string Resolve(std::string_view relative);
};

} // namespace engine
