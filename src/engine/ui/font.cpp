/*
 * Loads faces through FreeType and packs their glyphs, as distance fields, into an atlas that
 * grows when it runs out of rows. Loading sets the pixel size and spread before the constructor
 * reads the metrics. Layout can ask for advances alone, which leaves an unrendered entry in the
 * glyph table; `Get` later replaces that entry with a drawn one. Both share the face's single
 * glyph slot, so what a load leaves there must be used before the next load.
 */
#include "engine/ui/font.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cstring>
#include <map>

namespace engine {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes first, because closing the library also frees its faces. The null checks cover
    // a `Load` that gave up halfway.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
std::map<std::string, std::shared_ptr<Font>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>> cache;
    return cache;
}
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasStartHeight = 512;
constexpr int kAtlasMaxHeight = 4096;
} // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) {
        Log::Error("Font: the type library could not start");
        return nullptr;
    }
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0) {
        Log::Error("Font: cannot read " + path);
        return nullptr;
    }
    // FreeType has one renderer for outlines ("sdf") and one for bitmaps ("bsdf"). `Get` goes
    // through a bitmap, so the second is the one that matters there; both must agree with what
    // `Spread()` reports.
    FT_UInt spread = static_cast<FT_UInt>(kSpread);
    FT_Property_Set(face->library, "sdf", "spread", &spread);
    FT_Property_Set(face->library, "bsdf", "spread", &spread);
    // Has to come before the constructor, which reads the metrics of the size that is active.
    FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(kBaseSize));
    std::shared_ptr<Font> font(new Font(std::move(face)));
    // Registered only while the cache is empty, so a run of loads adds one clean-up. Once that has
    // cleared the cache, the next load registers again.
    if (cache.empty() && Application::Current()) Application::AtEnd([] { Cache().clear(); });
    cache.emplace(path, font);
    return font;
}

std::shared_ptr<Font> Font::Default() { return Load(Assets::Resolve("fonts/Comfortaa-Bold.ttf").string()); }

Font::Font(std::unique_ptr<Face> face)
    : _face(std::move(face)) {
    // FreeType gives these in 26.6 fixed point, 64 units to a pixel: 2880 means 45 pixels.
    const FT_Size_Metrics& m = _face->face->size->metrics;
    _ascender = static_cast<float>(m.ascender) / 64.0f;
    _descender = static_cast<float>(m.descender) / 64.0f;
    _lineHeight = static_cast<float>(m.height) / 64.0f;
    // Colour is white throughout and coverage lives in alpha alone, so writing a glyph touches one
    // byte in four.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kAtlasWidth) * kAtlasStartHeight * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    _atlas = std::make_shared<Texture>(kAtlasWidth, kAtlasStartHeight, std::move(pixels));
    _atlas->name = "glyph atlas";
    _atlas->premultiplied = false;
}

Font::~Font() = default;

void Font::Grow() {
    // Rows are stored bottom-up, so growing upward keeps every glyph's pixel place; the texture
    // object stays the same because draw lists point at it.
    const int w = _atlas->Width(), h = _atlas->Height();
    // A copy, since the pixels are resized and repainted before the old rows go back in. The width
    // stays the same, so the old rows form one unbroken block at the start.
    const std::vector<std::uint8_t> old = _atlas->Pixels();
    _atlas->Resize(w, h * 2);
    auto& pixels = _atlas->MutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    std::memcpy(pixels.data(), old.data(), old.size());
    // Pixel places survive but uvs do not: a glyph at row 256 of 512 has v = 0.5, and 0.25 once
    // the height is 1024.
    ++_generation;
}

float Font::AdvanceOf(char32_t codePoint) {
    if (auto it = _glyphs.find(codePoint); it != _glyphs.end()) return it->second.advance;
    Glyph glyph;
    FT_Face face = _face->face;
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codePoint), FT_LOAD_DEFAULT) == 0) {
        glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
    }
    // A failed load is stored too, with advance 0, so it is not tried again here.
    return _glyphs.emplace(codePoint, glyph).first->second.advance;
}

const Font::Glyph& Font::Get(char32_t codePoint) {
    const auto known = _glyphs.find(codePoint);
    if (known != _glyphs.end() && known->second.rendered) return known->second;
    Glyph glyph;
    // Set before anything can fail, so a blank or a glyph that found no room is not rendered again
    // on each call.
    glyph.rendered = true;
    FT_Face face = _face->face;
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) {
        glyph.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
        // The field is made from the glyph's anti-aliased bitmap, a few times faster than from its
        // outline at the same size and spread.
        if (face->glyph->outline.n_points > 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 &&
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
            // Starts a new row above the tallest glyph of this one. With the pen at 1000 and a
            // glyph 30 wide, 1000 + 30 + 1 passes 1024, so it wraps.
            if (_penX + w + kPadding > _atlas->Width()) {
                _penX = kPadding;
                _penY += _rowHeight + kPadding;
                _rowHeight = 0;
            }
            while (_penY + h + kPadding > _atlas->Height() && _atlas->Height() < kAtlasMaxHeight)
                Grow();
            if (_penY + h + kPadding <= _atlas->Height()) {
                // Fetched after any growth, as resizing may move the pixel storage.
                auto& pixels = _atlas->MutablePixels();
                for (int y = 0; y < h; ++y) {
                    const int row = _penY + (h - 1 - y); // bottom-up
                    for (int x = 0; x < w; ++x) {
                        const std::size_t at = (static_cast<std::size_t>(row) * _atlas->Width() + _penX + x) * 4;
                        pixels[at + 3] = bitmap.buffer[y * bitmap.pitch + x];
                    }
                }
                _atlas->MarkChanged();
                glyph.pixels = {static_cast<float>(_penX), static_cast<float>(_penY), static_cast<float>(w),
                                static_cast<float>(h)};
                // `bitmap_top` is the height of the top row over the baseline; less the bitmap's
                // height it gives the lower edge. A top of 40 and height of 50 put it at -10.
                glyph.offset = {static_cast<float>(face->glyph->bitmap_left),
                                static_cast<float>(face->glyph->bitmap_top - h)};
                glyph.size = {static_cast<float>(w), static_cast<float>(h)};
                glyph.visible = true;
                _penX += w + kPadding;
                _rowHeight = std::max(_rowHeight, h);
            } else {
                Log::Warning("Font: the glyph atlas is full");
            }
        }
    }
    // Overwrites the entry in place; growing the atlas does not touch the table, so the iterator
    // still holds.
    if (known != _glyphs.end()) return known->second = glyph;
    return _glyphs.emplace(codePoint, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Face face = _face->face;
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector k{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &k);
    return static_cast<float>(k.x) / 64.0f;
}

} // namespace engine
