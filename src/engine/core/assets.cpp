/*
 * Keeps one process-wide asset root and reads files relative to it. The root starts from
 * `CM_ASSETS` at first use, and SetRoot replaces it. Locate only searches and returns a folder; it
 * takes effect once the caller hands it to SetRoot.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = [] {
        const char* env = std::getenv("CM_ASSETS");
        return env ? std::filesystem::path(env) : std::filesystem::path();
    }();
    return root;
}

// One known font marks a folder as the asset folder; the error_code overload turns a failed lookup
// into false instead of throwing.
bool IsAssetFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p / "fonts" / "Comfortaa-Bold.ttf", ec);
}
} // namespace

void Assets::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
const std::filesystem::path& Assets::Root() { return RootPath(); }
std::filesystem::path Assets::Resolve(const std::filesystem::path& relative) { return RootPath() / relative; }

std::optional<std::string> Assets::ReadText(const std::filesystem::path& relative) {
    std::ifstream in(Resolve(relative), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets failbit on `out` alone, so it still yields an empty string, not nullopt.
    out << in.rdbuf();
    return out.str();
}

std::optional<std::filesystem::path> Assets::Locate(const std::filesystem::path& executable,
                                                    const std::filesystem::path& sourceTree) {
    if (const char* env = std::getenv("CM_ASSETS"); env && IsAssetFolder(env)) return std::filesystem::path(env);
    std::error_code ec;
    // Resolving symbolic links ties the candidates to the real binary: /opt/g/bin/app tries
    // /opt/g/bin/assets, then /opt/g/share/corner-market/assets.
    const std::filesystem::path exe = std::filesystem::weakly_canonical(executable, ec);
    const std::filesystem::path dir = exe.parent_path();
    for (const auto& candidate :
         {dir / "assets", dir.parent_path() / "share" / "corner-market" / "assets", sourceTree}) {
        if (!candidate.empty() && IsAssetFolder(candidate)) return candidate;
    }
    return std::nullopt;
}

} // namespace engine
