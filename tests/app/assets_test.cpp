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
    unsetenv("CM_ASSETS");
    EXPECT_EQ(engine::Assets::Locate(root / "bin" / "corner-market", "/nowhere"), root / "bin" / "assets");
    EXPECT_FALSE(engine::Assets::Locate(root / "elsewhere" / "corner-market", "/nowhere"));
    if (saved) setenv("CM_ASSETS", keep.c_str(), 1);
    fs::remove_all(root);
}
