#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::UiTest;

namespace {
class Texts : public UiTest {
protected:
    Text& MakeText(const std::string& s, Vec2 size, float fontSize = 38) {
        Text& t = MakeRect("text", *_canvas, {100, 100}, size).Owner().Add<Text>();
        t.SetFontSize(fontSize);
        t.SetText(s);
        return t;
    }
    void SetUp() override { _canvas = &MakeCanvas(); }
    RectTransform* _canvas = nullptr;
};
} // namespace

TEST_F(Texts, WrapsWordsWithinTheWidthAndAligns) {
    Text& text = MakeText("Cheese and fresh bread for the morning", {300, 1000});
    text.SetAlignment(TextAnchor::UpperCenter);
    Step();
    ASSERT_GT(text.LineCount(), 1);
    const UiMesh& mesh = text.LocalMesh();
    ASSERT_FALSE(mesh.Empty());
    const Rect r = text.GetRectTransform().GetRect();
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex2D& v : mesh.vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        EXPECT_LE(v.position.y, r.y + r.height + Font::Spread()); // glyph quads carry a distance margin
    }
    // The widest line fits the rect (give or take the glyphs' distance margins) and is centred.
    const float margin = Font::Spread() * 38 / 48;
    EXPECT_GE(minX, r.x - margin);
    EXPECT_LE(maxX, r.x + r.width + margin);
    EXPECT_NEAR((minX + maxX) / 2, r.x + r.width / 2, 20);
    // Preferred sizes: one line as wide as the text, and the wrapped height at the rect's width.
    EXPECT_GT(text.PreferredWidth(), 300);
    EXPECT_NEAR(text.PreferredHeight(),
                38.0f / 48 *
                    (Font::Default()->LineHeight() * static_cast<float>(text.LineCount() - 1) +
                     Font::Default()->Ascender() - Font::Default()->Descender()),
                0.01f);

    // Without wrapping it is one line; a forced break makes two.
    text.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    Step();
    EXPECT_EQ(text.LineCount(), 1);
    text.SetText("Day\nEnd");
    Step();
    EXPECT_EQ(text.LineCount(), 2);
}

TEST_F(Texts, ColourTagsColourTheirGlyphsAndAreNotShown) {
    Text& text = MakeText("a<color=#FF0000>bc</color>d <color=#nothex>", {2000, 200});
    text.SetColor(Color::Hex("#3B3054"));
    Step();
    EXPECT_EQ(text.VisibleText(), U"abcd <color=#nothex>");
    const UiMesh& mesh = text.LocalMesh();
    ASSERT_GE(mesh.vertices.size(), 16u);
    auto quadColor = [&](std::size_t quad) { return mesh.vertices[quad * 4].color; };
    EXPECT_EQ(quadColor(0), Color::Hex("#3B3054").ToVec4());
    EXPECT_EQ(quadColor(1), Vec4(1, 0, 0, 1));
    EXPECT_EQ(quadColor(2), Vec4(1, 0, 0, 1));
    EXPECT_EQ(quadColor(3), Color::Hex("#3B3054").ToVec4());
    // Thickened by default: the outline channel carries the stroke in the text's own colour.
    EXPECT_GT(mesh.vertices[0].params.x, 0);
    EXPECT_EQ(mesh.vertices[4].outline, Vec4(1, 0, 0, 1));
}

TEST_F(Texts, CyrillicAndLatinShareOneAtlasAndOneCommand) {
    Text& a = MakeText("ДЕНЬ 3", {600, 100});
    Text& b = MakeText("Day 3", {600, 100});
    b.GetRectTransform().SetAnchoredPosition({100, 400});
    Step();
    EXPECT_EQ(a.MainTexture(), b.MainTexture());
    EXPECT_EQ(a.LocalMesh().vertices.size(), 5u * 4); // five visible glyphs, the blank draws nothing
    auto* canvas = _canvas->Owner().Get<Canvas>().Get();
    ASSERT_EQ(canvas->List().commands.size(), 1u);
    EXPECT_EQ(canvas->List().commands[0].shader, Shader2D::Text);
    EXPECT_EQ(canvas->List().commands[0].indexCount, (5u + 4u) * 6);
    // Glyph uvs frame distance data: the corners (in the margin) are outside, something is inside.
    const Vertex2D* q = a.LocalMesh().vertices.data();
    const Texture& atlas = *a.MainTexture();
    auto alphaAt = [&](Vec2 uv) {
        const int px = std::clamp(static_cast<int>(uv.x * static_cast<float>(atlas.Width())), 0, atlas.Width() - 1);
        const int py = std::clamp(static_cast<int>(uv.y * static_cast<float>(atlas.Height())), 0, atlas.Height() - 1);
        return atlas.Pixels()[(static_cast<std::size_t>(py) * static_cast<std::size_t>(atlas.Width()) + px) * 4 + 3];
    };
    int inside = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Vec2 t((static_cast<float>(x) + 0.5f) / 16, (static_cast<float>(y) + 0.5f) / 16);
            if (alphaAt(q[0].uv + (q[2].uv - q[0].uv) * t) > 128) ++inside;
        }
    }
    EXPECT_GT(inside, 10);
    EXPECT_LT(alphaAt(q[0].uv), 128);
    EXPECT_LT(alphaAt(q[2].uv - Vec2(1e-4f)), 128);
}

TEST_F(Texts, BestFitPicksTheLargestSizeThatFits) {
    Text& text = MakeText("Level up!", {400, 200}, 38);
    text.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    text.SetBestFit(true, 10, 200);
    Step();
    const float size = text.ResolvedFontSize();
    EXPECT_GT(size, 38);
    EXPECT_LT(size, 200);
    // One size up would not fit the width.
    Text& probe = MakeText("Level up!", {400, 200}, size + 1);
    EXPECT_GT(probe.PreferredWidth(), 400);
    probe.SetFontSize(size);
    EXPECT_LE(probe.PreferredWidth(), 400);

    // Truncated vertical overflow keeps the lines that fit.
    Text& tall = MakeText("one two three four five six seven", {120, 100}, 38);
    Step();
    EXPECT_LE(tall.LineCount(), 2);
    tall.SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    Step();
    EXPECT_GT(tall.LineCount(), 2);
}
