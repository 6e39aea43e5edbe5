/*
 * Checks how anchors, pivot, offsets and size resolve to screen rectangles, first on one canvas of
 * 1080 by 2340 and then across several screen shapes. Both tests place rectangles under a root
 * canvas and compare ScreenRect with values worked out by hand. The second also changes the input
 * module's screen size and steps a frame, so that the canvas has its new scale before anything is
 * read.
 */
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::UiTest;

namespace {
class RectTransforms : public UiTest {};

void ExpectRect(const Rect& r, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(r.x, expected.x, tolerance);
    EXPECT_NEAR(r.y, expected.y, tolerance);
    EXPECT_NEAR(r.width, expected.width, tolerance);
    EXPECT_NEAR(r.height, expected.height, tolerance);
}
} // namespace

TEST_F(RectTransforms, OffsetsAndEdgesAgreeWithAnchoredPositionAndSize) {
    RectTransform& canvas = MakeCanvas();
    Step();
    RectTransform& rt = CreateUiObject("box", &canvas.GetTransform());
    // The anchors span x 270 to 810 and meet at y 1170. Offsets of 10 and -10 leave 520 units from
    // x 280, and -100 to 0 gives a height of 100 that ends at 1170.
    rt.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    rt.SetPivot({0, 1});
    rt.SetOffsetMin({10, -100});
    rt.SetOffsetMax({-10, 0});
    EXPECT_NEAR(rt.Size().x, 540 - 20, 0.01f);
    EXPECT_NEAR(rt.Size().y, 100, 0.01f);
    ExpectRect(rt.ScreenRect(), {270 + 10, 1170 - 100, 520, 100});

    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 50, 200);
    ExpectRect(rt.ScreenRect(), {280, 2340 - 50 - 200, 520, 200});
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 30, 100);
    ExpectRect(rt.ScreenRect(), {1080 - 30 - 100, 2340 - 250, 100, 200});

    // Rotation and scale come from the transform and turn around the pivot (the upper-left corner).
    rt.GetTransform().SetLocalEulerAngles({0, 0, 180});
    // The pivot sits at (950, 2290). Half a turn carries the rectangle from x 950..1050, y
    // 2090..2290 to x 850..950, y 2290..2490.
    ExpectRect(rt.ScreenRect(), {850, 2290, 100, 200}, 0.05f);
    EXPECT_TRUE(rt.ContainsWorldPoint({900, 2400}));
    EXPECT_FALSE(rt.ContainsWorldPoint({1000, 2000}));
}

// A HUD bar at the top, a window in the middle and a button in the lower-right corner keep their
// margins on every screen shape, scaled to fit the reference size.
TEST_F(RectTransforms, AnchoredLayoutsHoldAcrossScreenShapes) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& bar = CreateUiObject("bar", &canvas.GetTransform());
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    // Between stretched anchors the size delta is added to the parent's width, so -64 leaves 32 on
    // each side.
    bar.SetSizeDelta({-64, 96});
    bar.SetAnchoredPosition({0, -96});
    RectTransform& window = CreateUiObject("window", &canvas.GetTransform());
    window.SetSizeDelta({984, 1200});
    RectTransform& corner = CreateUiObject("corner", &canvas.GetTransform());
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetPivot({1, 0});
    corner.SetSizeDelta({148, 148});
    corner.SetAnchoredPosition({-32, 32});

    struct Case {
        Vec2 screen;
        float scale;
    };
    // Each scale is the smaller of width / 1080 and height / 2340: 1536x2048 gives 1.42 and 0.875,
    // so the height decides.
    const Case cases[] = {
        {{1080, 2520}, 1.0f},              // 9:21
        {{1536, 2048}, 2048.0f / 2340.0f}, // 3:4
        {{1920, 1080}, 1080.0f / 2340.0f}, // 16:9
        {{540, 1170}, 0.5f},               // the reference shape, smaller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        input.SetScreenSize(c.screen);
        Step();
        const float s = c.scale;
        EXPECT_NEAR(canvas.Owner().Get<Canvas>()->ScaleFactor(), s, 1e-4f);
        ExpectRect(canvas.ScreenRect(), {0, 0, c.screen.x, c.screen.y}, 0.05f);
        ExpectRect(bar.ScreenRect(), {32 * s, c.screen.y - 192 * s, c.screen.x - 64 * s, 96 * s}, 0.05f);
        const Rect w = window.ScreenRect();
        EXPECT_NEAR(w.Center().x, c.screen.x / 2, 0.05f);
        EXPECT_NEAR(w.Center().y, c.screen.y / 2, 0.05f);
        EXPECT_LE(w.width, c.screen.x + 0.05f); // the window fits the narrowest screen
        ExpectRect(corner.ScreenRect(), {c.screen.x - 180 * s, 32 * s, 148 * s, 148 * s}, 0.05f);
    }
}
