/*
 * Finds the asset folder anew at each call, from the configured root, then the environment, then a
 * fixed default, so a later SetRoot affects only paths resolved after it.
 */
#include "engine/ui/asset_paths.h"

#include <cstdlib>

namespace engine {

namespace {
std::string& Configured() {
    static std::string root;
    return root;
}
} // namespace

void AssetPaths::SetRoot(std::string root) { Configured() = std::move(root); }

std::string AssetPaths::Root() {
    if (!Configured().empty()) return Configured();
    if (const char* env = std::getenv("CM_ASSETS"); env && *env) return env;
    return "assets";
}

std::string AssetPaths::Resolve(std::string_view relative) {
    std::string root = Root();
    // Both "assets" and "assets/" give "assets/fonts/a.ttf" for "fonts/a.ttf".
    if (!root.empty() && root.back() != '/') root += '/';
    root += relative;
    return root;
}

} // namespace engine
