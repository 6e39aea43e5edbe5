/*
 * Checks that SVG and PNG pictures become textures with the right size, colours and row order, and
 * that bad input gives null and an error. Each test writes its input into a temporary directory
 * that lives from SetUp to TearDown, and looks at the result through Pixel.
 */
#include "platform/image/sdl_image_decoder.h"
#include "support/engine_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using engine::TexturePtr;

namespace {
class ImageDecoding : public testing_support::EngineTest {
protected:
    void SetUp() override {
        SDL_Init(0); // as the platform does; SDL_Quit then frees the library's per-thread state
        // The process id keeps test processes running at the same time from deleting each other's
        // directory.
        _dir = std::filesystem::temp_directory_path() / ("cm-image-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(_dir);
        SDL_Quit();
        EngineTest::TearDown();
    }
    std::string Write(const std::string& name, const std::string& content) {
        const auto path = (_dir / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a decoder opens the path.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    std::string Path(const std::string& name) const { return (_dir / name).string(); }
    // Row 0 is the bottom one and a pixel takes four bytes, alpha last: (3, 17) in a texture 20
    // wide starts at byte (17 * 20 + 3) * 4 = 1372. The point must lie inside the texture.
    static const std::uint8_t* Pixel(const TexturePtr& t, int x, int y) {
        return t->Pixels().data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(t->Width()) + x) * 4;
    }

    platform::SdlImageDecoder decoder;

private:
    std::filesystem::path _dir;
};

// Red over the upper half, nothing below: in the texture the top rows come last.
const char* const kHalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
<rect x="0" y="0" width="10" height="5" fill="#ff0000"/></svg>)";
} // namespace

TEST_F(ImageDecoding, SvgIsRenderedAtTheAskedSizeWithRowsBottomUp) {
    const std::string path = Write("half.svg", kHalfRed);
    for (const TexturePtr& t : {decoder.LoadSvg(path, 20, 20), decoder.LoadSvgData(kHalfRed, 20, 20)}) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Width(), 20);
        EXPECT_EQ(t->Height(), 20);
        // Drawn at double size, the red half fills rows 10 to 19, so row 17 is red and row 2 stays
        // transparent.
        const std::uint8_t* top = Pixel(t, 3, 17);
        EXPECT_EQ(top[0], 255);
        EXPECT_EQ(top[1], 0);
        EXPECT_EQ(top[3], 255);
        EXPECT_EQ(Pixel(t, 3, 2)[3], 0);
    }
    // A size of zero asks for the drawing's own size, 10 by 10.
    const TexturePtr natural = decoder.LoadSvg(path, 0, 0);
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->Width(), 10);
}

TEST_F(ImageDecoding, PngKeepsItsPixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_Rect topRow{0, 0, 4, 1};
    // Half alpha shows that colours are not multiplied by it: green must come back as 255, not
    // 128.
    SDL_FillRect(s, &topRow, SDL_MapRGBA(s->format, 0, 255, 0, 128));
    ASSERT_EQ(IMG_SavePNG(s, Path("small.png").c_str()), 0);
    SDL_FreeSurface(s);
    const TexturePtr t = decoder.LoadPng(Path("small.png"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 4);
    EXPECT_EQ(Pixel(t, 0, 1)[1], 255); // the top row is last
    EXPECT_EQ(Pixel(t, 0, 1)[3], 128);
    EXPECT_EQ(Pixel(t, 0, 0)[2], 255);
}

TEST_F(ImageDecoding, UnreadableFilesGiveNullAndAnError) {
    EXPECT_EQ(decoder.LoadSvg(Path("missing.svg"), 8, 8), nullptr);
    EXPECT_EQ(decoder.LoadPng(Write("broken.png", "not a picture")), nullptr);
    EXPECT_EQ(TakeErrors().size(), 2u);
}
