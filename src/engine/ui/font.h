#pragma once

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

/// A typeface rendered on demand into one shared signed-distance glyph atlas, so that text stays
/// crisp at every size and can be thickened or outlined by the shader. Metrics are in pixels of
/// the base size; scale them by (font size ÷ `BaseSize()`).
class Font final {
public:
    struct Glyph {
        Rect pixels;    ///< Place in the atlas, in atlas pixels (rows bottom-up).
        Vec2 offset{0}; ///< Lower-left corner of the quad relative to the pen on the baseline.
        Vec2 size{0};   ///< Quad size (the bitmap with its distance margin).
        float advance = 0;
        bool visible = false;  ///< False for blanks and glyphs that could not be rendered.
        bool rendered = false; ///< Its picture has been made (its metrics may be known before).
    };

    /// Loads a font file, or returns the one already loaded from that path; null (with a logged
    /// error) when the file cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// The game's typeface from the asset folder.
    static std::shared_ptr<Font> Default();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// The glyph of a code point, rendered into the atlas the first time; a code point that the
    /// face lacks gives its missing-glyph box.
    const Glyph& Get(char32_t codePoint);
    /// How far the pen moves after a code point, without rendering it: laying out text that is not
    /// drawn yet costs no atlas work.
    float AdvanceOf(char32_t codePoint);
    [[nodiscard]] float Kerning(char32_t left, char32_t right) const;
    [[nodiscard]] float BaseSize() const { return kBaseSize; }
    [[nodiscard]] float Ascender() const { return _ascender; }
    [[nodiscard]] float Descender() const { return _descender; } ///< Negative: below the baseline.
    [[nodiscard]] float LineHeight() const { return _lineHeight; }
    /// Distance in atlas pixels that the field spans on each side of an edge.
    [[nodiscard]] static constexpr float Spread() { return kSpread; }
    [[nodiscard]] const TexturePtr& Atlas() const { return _atlas; }
    /// Bumped when the atlas grows, which moves every glyph's uv.
    [[nodiscard]] std::uint64_t AtlasGeneration() const { return _generation; }

private:
    struct Face;
    static constexpr float kBaseSize = 48;
    static constexpr float kSpread = 8;
    static constexpr int kPadding = 1;

    explicit Font(std::unique_ptr<Face> face);
    void Grow();

    std::unique_ptr<Face> _face;
    TexturePtr _atlas;
    std::unordered_map<char32_t, Glyph> _glyphs;
    int _penX = kPadding, _penY = kPadding, _rowHeight = 0;
    std::uint64_t _generation = 1;
    float _ascender = 0, _descender = 0, _lineHeight = 0;
};

} // namespace engine
