/*
 * Turns a UTF-8 string into textured glyph quads. Changing the string or the rich-text switch runs
 * Parse, which stores code points with their colours; the other setters only mark the mesh dirty.
 * OnPopulateMesh then picks a size, breaks the characters into lines and places them from the top
 * down. BreakLines does the line breaking for drawing, best fit and the preferred sizes; the
 * latter two use a scratch list, so the lines of the last mesh fill stay untouched. Glyph uvs
 * depend on the font's atlas, so the atlas generation is remembered with the mesh.
 */
#include "engine/ui/text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes give U+FFFD.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    // char may be signed, so bytes are widened through unsigned char before the masks and
    // comparisons.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const std::size_t at = i + static_cast<std::size_t>(k);
        if (at >= s.size() || (byte(at) & 0xC0) != 0x80) {
            // Stops on the byte that broke the sequence, not after it, so a valid character
            // starting there is still decoded.
            i = at;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: D0 96 starts as 0x10 and becomes (0x10 << 6) |
        // 0x16 = 0x416, the letter Ж.
        cp = (cp << 6) | (byte(at) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// `at` must not exceed the size, or the unsigned subtraction wraps around.
bool StartsWith(std::string_view s, std::size_t at, std::string_view prefix) {
    return s.size() - at >= prefix.size() && s.compare(at, prefix.size(), prefix) == 0;
}

bool IsHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}
} // namespace

Text::Text()
    : _font(Font::Default()) {}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Parse();
    SetVerticesDirty();
}
void Text::SetFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    SetVerticesDirty();
}
void Text::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    SetVerticesDirty();
}
void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    _horizontal = overflow;
    SetVerticesDirty();
}
void Text::SetVerticalOverflow(VerticalOverflow overflow) {
    _vertical = overflow;
    SetVerticesDirty();
}
void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    SetVerticesDirty();
}
void Text::SetBestFit(bool bestFit, float minSize, float maxSize) {
    _bestFit = bestFit;
    // The range is kept ordered and at least 1: a request for 20 to 12 becomes 20 to 20.
    _minSize = std::max(1.0f, minSize);
    _maxSize = std::max(_minSize, maxSize);
    SetVerticesDirty();
}
void Text::SetRichText(bool richText) {
    if (richText == _richText) return;
    _richText = richText;
    Parse();
    SetVerticesDirty();
}
void Text::SetOutline(std::optional<Color> color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
    SetVerticesDirty();
}
void Text::SetThickening(float fraction) {
    _thickening = fraction;
    SetVerticesDirty();
}

// Open colour tags form a stack: the innermost one colours a character, and closing it brings back
// the one around it. A tag left open lasts to the end of the text.
void Text::Parse() {
    _chars.clear();
    std::vector<Vec4> colors;
    const std::string_view s = _text;
    std::size_t i = 0;
    while (i < s.size()) {
        if (_richText && s[i] == '<') {
            if (StartsWith(s, i, "<color=#")) {
                const std::size_t close = s.find('>', i);
                if (close != std::string_view::npos) {
                    // The prefix is 8 characters long: in "<color=#FF0000>" at 0 the bracket is at
                    // 14, which leaves 14 - 0 - 8 = 6 digits.
                    const std::string_view hex = s.substr(i + 8, close - i - 8);
                    if ((hex.size() == 6 || hex.size() == 8) && IsHex(hex)) {
                        colors.push_back(Color::Hex(std::string("#") + std::string(hex)).ToVec4());
                        i = close + 1;
                        continue;
                    }
                }
            } else if (StartsWith(s, i, "</color>")) {
                // A closing tag with nothing open is still swallowed.
                if (!colors.empty()) colors.pop_back();
                i += 8;
                continue;
            }
        }
        // Whatever was not consumed as a tag lands here, so an unknown or malformed tag is shown
        // as typed.
        const char32_t cp = DecodeUtf8(s, i);
        // Dropping the carriage return makes "\r\n" a single line break.
        if (cp == '\r') continue;
        _chars.push_back({cp, colors.empty() ? std::nullopt : std::optional<Vec4>(colors.back())});
    }
}

std::u32string Text::VisibleText() const {
    std::u32string out;
    for (const Char& c : _chars)
        out.push_back(c.code);
    return out;
}

const Texture* Text::MainTexture() const { return _font ? _font->Atlas().get() : nullptr; }

// The uvs in the mesh point into the atlas as it was when filled; a new generation means they must
// be computed again.
bool Text::MeshOutdated() const { return _font && _font->AtlasGeneration() != _atlasGeneration; }

// Includes kerning against the previous character, even one on another line, so callers measure
// the first glyph of a line without it. Needs a font.
float Text::Advance(std::size_t index, float scale) const {
    const char32_t c = _chars[index].code;
    float advance = _font->AdvanceOf(c);
    if (index > 0) advance += _font->Kerning(_chars[index - 1].code, c);
    return advance * scale;
}

void Text::BreakLines(float size, float maxWidth, std::vector<Line>& lines) const {
    lines.clear();
    if (!_font) return;
    const float scale = size / _font->BaseSize();
    const std::size_t n = _chars.size();
    auto push = [&](std::size_t b, std::size_t e) {
        while (e > b && _chars[e - 1].code == ' ')
            --e;
        float width = 0;
        for (std::size_t k = b; k < e; ++k)
            width += k == b ? _font->AdvanceOf(_chars[k].code) * scale : Advance(k, scale);
        lines.push_back({b, e, width});
    };
    std::size_t start = 0, i = 0, lastSpace = n;
    float width = 0;
    while (i < n) {
        const char32_t c = _chars[i].code;
        if (c == '\n') {
            push(start, i);
            start = ++i;
            width = 0;
            lastSpace = n;
            continue;
        }
        const float advance = i == start ? _font->AdvanceOf(c) * scale : Advance(i, scale);
        // A blank never causes a wrap; it may hang over the edge because push trims it. The
        // tolerance absorbs rounding, and `i > start` puts at least one character on a line, so
        // the loop always moves on.
        if (maxWidth >= 0 && c != ' ' && width + advance > maxWidth + 0.01f && i > start) {
            // Breaks at the last blank if there is one past the line's start, otherwise inside the
            // word.
            if (lastSpace != n && lastSpace > start) {
                push(start, lastSpace);
                start = lastSpace + 1;
            } else {
                push(start, i);
                start = i;
            }
            while (start < n && _chars[start].code == ' ')
                ++start;
            // Goes back to the new line's start, so the part of the word already measured is
            // measured again there.
            i = start;
            width = 0;
            lastSpace = n;
            continue;
        }
        if (c == ' ') lastSpace = i;
        width += advance;
        ++i;
    }
    // A trailing newline leaves an empty last line: "ab\n" gives two lines, while empty text gives
    // none.
    if (start < n || n == 0 || _chars.back().code == '\n') {
        if (n > 0) push(start, n);
    }
}

// Line spacing applies between lines only: three lines take two line advances plus one
// ascender-to-descender height.
float Text::LinesHeight(std::size_t count, float size) const {
    if (count == 0 || !_font) return 0;
    const float scale = size / _font->BaseSize();
    return scale * (_font->LineHeight() * _lineSpacing * static_cast<float>(count - 1) +
                    (_font->Ascender() - _font->Descender()));
}

bool Text::Fits(float size, Rect rect) const {
    BreakLines(size, _horizontal == HorizontalOverflow::Wrap ? rect.width : -1, _scratchLines);
    if (LinesHeight(_scratchLines.size(), size) > rect.height + 0.01f) return false;
    // Widths are checked even when wrapping, since a single character can be wider than the rect.
    return std::all_of(_scratchLines.begin(), _scratchLines.end(),
                       [&](const Line& l) { return l.width <= rect.width + 0.01f; });
}

float Text::PreferredWidth() const {
    BreakLines(_fontSize, -1, _scratchLines);
    float width = 0;
    for (const Line& l : _scratchLines)
        width = std::max(width, l.width);
    return width;
}

// Depends on the rect's current width when wrapping, so the width has to be set before the height
// is asked for. Best fit is not considered.
float Text::PreferredHeight() const {
    const float width = GetRectTransform().GetRect().width;
    BreakLines(_fontSize, _horizontal == HorizontalOverflow::Wrap ? width : -1, _scratchLines);
    return LinesHeight(_scratchLines.size(), _fontSize);
}

void Text::OnPopulateMesh(UiMesh& mesh, Vec4 color) {
    _lines.clear();
    if (!_font) return;
    // Render every glyph first, so that the atlas cannot grow (moving uvs) halfway through.
    for (const Char& c : _chars)
        _font->Get(c.code);
    const Rect rect = GetRectTransform().GetRect();
    float size = _fontSize;
    if (_bestFit) {
        // The largest whole size that fits; the minimum when none does.
        int lo = static_cast<int>(std::ceil(_minSize)), hi = static_cast<int>(std::floor(_maxSize));
        int best = lo;
        while (lo <= hi) {
            // Binary search, relying on smaller sizes fitting whenever a larger one does: for 10
            // to 80 it tries 45 first, then 63 if that fits or 27 if not.
            const int mid = (lo + hi) / 2;
            if (Fits(static_cast<float>(mid), rect)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    _resolvedSize = size;
    BreakLines(size, _horizontal == HorizontalOverflow::Wrap ? rect.width : -1, _lines);
    if (_vertical == VerticalOverflow::Truncate) {
        // Drops lines from the end, but the first one stays even in a rect too low for it.
        while (_lines.size() > 1 && LinesHeight(_lines.size(), size) > rect.height + 0.5f)
            _lines.pop_back();
    }
    const float scale = size / _font->BaseSize();
    const float total = LinesHeight(_lines.size(), size);
    // Relies on the anchors being numbered row by row from the upper left, three to a row: 4 gives
    // column 1 and row 1, so both factors are 0.5, the centre.
    const int a = static_cast<int>(_alignment);
    const int column = a % 3, row = a / 3;
    const float alignX = static_cast<float>(column) * 0.5f, alignY = static_cast<float>(row) * 0.5f;
    // y points up. Text taller than the rect makes the difference negative, so centred text spills
    // equally above and below.
    const float top = rect.y + rect.height - (rect.height - total) * alignY;
    const float lineAdvance = _font->LineHeight() * _lineSpacing * scale;

    // Distances are in atlas alpha, where 0.5 is the glyph's edge and one atlas pixel is 1/(2·spread).
    auto canvas = GetInParent<Canvas>();
    const float canvasScale = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    const float perAtlasPixel = 1.0f / (2.0f * Font::Spread());
    // Fades over about 0.7 screen pixels at any size: at half a screen pixel per atlas pixel that
    // is 1.4 atlas pixels.
    const float softness = 0.7f / std::max(scale * canvasScale, 1e-3f) * perAtlasPixel;
    const float stroke = _thickening * _font->BaseSize() * perAtlasPixel;
    // The stroke is relative to the font size and needs no scale, but the outline is in canvas
    // units and is divided by it to get atlas pixels.
    const float outlineExtra = _outlineColor ? _outlineWidth / scale * perAtlasPixel : 0.0f;
    // Alpha has only 0.5 between the glyph's edge and zero, so the widening stays just below that.
    const Vec4 params(std::min(stroke + outlineExtra, 0.49f), softness, 0, 0);
    const Vec2 atlasSize(static_cast<float>(_font->Atlas()->Width()), static_cast<float>(_font->Atlas()->Height()));
    const Vec4 tint = Tint().ToVec4();

    for (std::size_t k = 0; k < _lines.size(); ++k) {
        const Line& line = _lines[k];
        const float baseline = top - _font->Ascender() * scale - lineAdvance * static_cast<float>(k);
        float pen = rect.x + (rect.width - line.width) * alignX;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // No kerning before a line's first glyph, matching how BreakLines measured the width
            // used for alignment.
            if (i > line.begin) pen += _font->Kerning(_chars[i - 1].code, _chars[i].code) * scale;
            const Font::Glyph& g = _font->Get(_chars[i].code);
            if (g.visible) {
                Vec4 c = color;
                // A tag replaces the graphic's rgb, but its alpha is multiplied by the graphic's,
                // so fading the label fades tagged text too.
                if (_chars[i].color) c = Vec4(Vec3(*_chars[i].color), _chars[i].color->a * GetColor().a) * tint;
                // The outline takes only the tint's alpha. Without an outline the glyph's own
                // colour is passed.
                const Vec4 outline = _outlineColor ? _outlineColor->ToVec4() * Vec4(1, 1, 1, tint.a) : c;
                mesh.Quad({pen + g.offset.x * scale, baseline + g.offset.y * scale, g.size.x * scale, g.size.y * scale},
                          {g.pixels.x / atlasSize.x, g.pixels.y / atlasSize.y, g.pixels.width / atlasSize.x,
                           g.pixels.height / atlasSize.y},
                          c, params, outline);
            }
            pen += g.advance * scale;
        }
    }
    _atlasGeneration = _font->AtlasGeneration();
}

} // namespace engine
