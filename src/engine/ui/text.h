#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Font;

/// A label: UTF-8 text (Cyrillic included) laid out in its rect with alignment, word wrapping,
/// line spacing and optional best fit, drawn from the font's distance-field atlas. Rich text
/// understands colour tags: "<color=#RRGGBB>…</color>" (or #RRGGBBAA). By default it is
/// thickened by a stroke of 3.5% of its size, as the game's type is drawn.
class Text : public Graphic, public LayoutSource {
public:
    enum class HorizontalOverflow : std::uint8_t { Wrap, Overflow };
    enum class VerticalOverflow : std::uint8_t { Truncate, Overflow };

    Text();

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetFont(std::shared_ptr<Font> font);
    void SetAlignment(TextAnchor alignment);
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    void SetVerticalOverflow(VerticalOverflow overflow);
    /// Multiplies the font's line height.
    void SetLineSpacing(float spacing);
    /// Shrinks or grows the size to the largest whole size between min and max that fits the rect.
    void SetBestFit(bool bestFit, float minSize = 10, float maxSize = 80);
    void SetRichText(bool richText);
    /// An outline of `width` canvas units around the (thickened) glyphs; nullopt for none.
    void SetOutline(std::optional<Color> color, float width = 4);
    /// Stroke that thickens the glyphs, as a fraction of the font size (0 for the bare face).
    void SetThickening(float fraction);

    /// The size used at the last layout (differs from `FontSize` under best fit).
    [[nodiscard]] float ResolvedFontSize() const { return _resolvedSize; }
    /// Lines produced at the last mesh fill.
    [[nodiscard]] int LineCount() const { return static_cast<int>(_lines.size()); }
    /// The text without tags, as shown.
    [[nodiscard]] std::u32string VisibleText() const;

    [[nodiscard]] const Texture* MainTexture() const override;
    [[nodiscard]] Shader2D GetShader() const override { return Shader2D::Text; }

    /// Width of the text on one line (widest forced line) at the font size.
    [[nodiscard]] float PreferredWidth() const override;
    /// Height of the text wrapped to the rect's current width.
    [[nodiscard]] float PreferredHeight() const override;

protected:
    void OnPopulateMesh(UiMesh& mesh, Vec4 color) override;
    [[nodiscard]] bool MeshOutdated() const override;

private:
    struct Char {
        char32_t code;
        std::optional<Vec4> color; ///< From a colour tag; none: the graphic's colour.
    };
    struct Line {
        std::size_t begin = 0, end = 0; ///< Range in `_chars`, trailing blanks excluded.
        float width = 0;
    };
    void Parse();
    /// Breaks `_chars` into `lines` at a size; `maxWidth` < 0 never wraps.
    void BreakLines(float size, float maxWidth, std::vector<Line>& lines) const;
    [[nodiscard]] float Advance(std::size_t index, float scale) const;
    [[nodiscard]] float LinesHeight(std::size_t count, float size) const;
    [[nodiscard]] bool Fits(float size, Rect rect) const;

    std::string _text;
    std::vector<Char> _chars;
    std::shared_ptr<Font> _font;
    float _fontSize = 38;
    float _resolvedSize = 38;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalOverflow _horizontal = HorizontalOverflow::Wrap;
    VerticalOverflow _vertical = VerticalOverflow::Truncate;
    float _lineSpacing = 1;
    bool _bestFit = false;
    float _minSize = 10, _maxSize = 80;
    bool _richText = true;
    std::optional<Color> _outlineColor;
    float _outlineWidth = 4;
    float _thickening = 0.035f;
    std::vector<Line> _lines;
    mutable std::vector<Line> _scratchLines;
    std::uint64_t _atlasGeneration = 0;
};

} // namespace engine
