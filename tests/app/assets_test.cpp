/*
 * Checks that the asset folder can be worked out from the executable's path, or from a fallback
 * folder, using a temporary tree where each asset folder holds one font file.
 */
#include "engine/core/assets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TEST(Assets, FoundFromAnyWorkingDirectory) {
    const fs::path root = fs::temp_directory_path() / "cm-assets-test";
    fs::create_directories(root / "bin" / "assets" / "fonts");
    std::ofstream(root / "bin" / "assets" / "fonts" / "Comfortaa-Bold.ttf") << "x";
    const char* saved = std::getenv("CM_ASSETS");
    const std::string keep = saved ? saved : "";
    // Cleared so that a value from the caller's environment cannot sway the lookups below. `keep`
    // is a copy because the pointer from getenv may not survive this call.
    unsetenv("CM_ASSETS");
    EXPECT_EQ(engine::Assets::Locate(root / "bin" / "corner-market", "/nowhere"), root / "bin" / "assets");
    // Neither path leads to an asset folder, so the result must be empty.
    EXPECT_FALSE(engine::Assets::Locate(root / "elsewhere" / "corner-market", "/nowhere"));
    // The installed layout: prefix/bin/corner-market reads prefix/share/corner-market/assets.
    const fs::path installed = root / "prefix" / "share" / "corner-market" / "assets";
    fs::create_directories(installed / "fonts");
    std::ofstream(installed / "fonts" / "Comfortaa-Bold.ttf") << "x";
    EXPECT_EQ(engine::Assets::Locate(root / "prefix" / "bin" / "corner-market", root / "bin" / "assets"), installed);
    if (saved) setenv("CM_ASSETS", keep.c_str(), 1);
    fs::remove_all(root);
}
