/*
 * Lets layout groups arrange children for one step and compares the resulting places with sums
 * worked out by hand. Children start at the group's lower left corner with a throwaway size, so an
 * expected place can only come from the layout. Places are converted from screen rects, whose y
 * points up, into distances from the group's upper left corner, the way the expected values are
 * written.
 */
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::UiTest;

namespace {
class Layouts : public UiTest {
protected:
    /// Place of a child relative to its group's upper-left corner, y downward.
    static Vec4 Place(RectTransform& group, RectTransform& child) {
        // Screen rects have y upward, so the distance from the top is the difference between the
        // two upper edges: a group reaching y 1100 and a child reaching 1070 give 30.
        const Rect g = group.ScreenRect(), c = child.ScreenRect();
        return {c.x - g.x, (g.y + g.height) - (c.y + c.height), c.width, c.height};
    }
    static void ExpectPlace(Vec4 actual, Vec4 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
        EXPECT_NEAR(actual.z, expected.z, 0.01f);
        EXPECT_NEAR(actual.w, expected.w, 0.01f);
    }
    RectTransform& Child(RectTransform& group, Vec2 size = Vec2(100, 50)) {
        return MakeRect("child", group, Vec2(0), size);
    }
};
} // namespace

TEST_F(Layouts, VerticalGroupSharesSpaceByPreferredAndFlexibleSizes) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& group = MakeRect("group", canvas, {100, 100}, {400, 1000});
    auto& layout = group.Owner().Add<VerticalLayoutGroup>();
    // In the order left, right, top, bottom: children start 10 in and 30 down, and are 400 - 10 -
    // 20 = 370 wide.
    layout.padding = {10, 20, 30, 40};
    layout.spacing = 5;
    // With forced expansion off, spare height goes only to children that ask for it with a
    // flexible height, here the third.
    layout.childForceExpandHeight = false;
    RectTransform* children[3];
    const float preferred[3] = {100, 200, 50};
    for (int i = 0; i < 3; ++i) {
        children[i] = &Child(group);
        auto& element = children[i]->Owner().Add<LayoutElement>();
        element.preferredHeight = preferred[i];
        if (i == 2) element.flexibleHeight = 1;
    }
    RectTransform& ignored = Child(group, {77, 77});
    // Takes no height and no spacing, and keeps its own 77 by 77 size.
    ignored.Owner().Add<LayoutElement>().ignoreLayout = true;
    Step();
    ExpectPlace(Place(group, *children[0]), {10, 30, 370, 100});
    ExpectPlace(Place(group, *children[1]), {10, 135, 370, 200});
    // Preferred heights 350, two gaps of 5 and padding of 70 make 430. The third child starts at
    // 30 + 100 + 5 + 200 + 5 = 340 and gets the remaining 570 on top of its 50.
    ExpectPlace(Place(group, *children[2]), {10, 340, 370, 50 + (1000 - 430)});
    EXPECT_EQ(ignored.Size(), Vec2(77, 77));
    EXPECT_NEAR(layout.PreferredHeight(), 430, 0.01f);

    // An inactive child leaves the layout.
    children[1]->Owner().SetActive(false);
    Step();
    // The hidden child takes its 200 and one gap with it: 430 - 205 = 225, and the third child
    // moves up to 135.
    ExpectPlace(Place(group, *children[2]), {10, 135, 370, 50 + (1000 - 225)});
}

TEST_F(Layouts, HorizontalGroupAlignsUncontrolledChildren) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& group = MakeRect("group", canvas, {0, 0}, {500, 200});
    auto& layout = group.Owner().Add<HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childAlignment = TextAnchor::MiddleCenter;
    // Children keep their own 100 by 50 size; the group only positions them.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    RectTransform& a = Child(group);
    RectTransform& b = Child(group);
    RectTransform& c = Child(group);
    Step();
    // Three children and two gaps take 320 of 500, which leaves 90 at each side. Vertically (200 -
    // 50) / 2 = 75, and each next child is 110 further right.
    ExpectPlace(Place(group, a), {90, 75, 100, 50});
    ExpectPlace(Place(group, b), {200, 75, 100, 50});
    ExpectPlace(Place(group, c), {310, 75, 100, 50});
}

TEST_F(Layouts, GridFollowsStartCornerAndAxis) {
    RectTransform& canvas = MakeCanvas();
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        Vec2 expected[5]; ///< Cell places from the upper-left, y down.
    };
    using G = GridLayoutGroup;
    // Cells repeat every 100 + 10 = 110. The start corner changes the order of filling inside the
    // block of cells, not where the block sits: from the upper right, the first of two columns is
    // at x 110, not at the edge of the 300 wide group. From the lower left, each column fills
    // upward before the next begins.
    const Case cases[] = {
        {G::Corner::UpperRight,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         {{110, 0}, {0, 0}, {110, 110}, {0, 110}, {110, 220}}},
        {G::Corner::LowerLeft,
         G::Axis::Vertical,
         G::Constraint::FixedRowCount,
         {{0, 110}, {0, 0}, {110, 110}, {110, 0}, {220, 110}}},
        {G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible, // 300 wide: two columns fit
         {{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}},
    };
    for (const Case& c : cases) {
        RectTransform& group = MakeRect("grid", canvas, {0, 0}, {300, 400});
        auto& grid = group.Owner().Add<GridLayoutGroup>();
        grid.cellSize = {100, 100};
        grid.spacing = {10, 10};
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        grid.constraint = c.constraint;
        grid.constraintCount = 2;
        RectTransform* children[5];
        for (auto& child : children)
            child = &Child(group, {5, 5});
        Step();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "corner " << static_cast<int>(c.corner) << " child " << i);
            ExpectPlace(Place(group, *children[i]), {c.expected[i].x, c.expected[i].y, 100, 100});
        }
        // Removed at once, so the next grid is laid out on an empty canvas.
        DestroyImmediate(group.Owner());
    }
}

TEST_F(Layouts, ContentSizeFitterGrowsWithWrappedText) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& content = MakeRect("content", canvas, {0, 0}, {300, 10});
    auto& layout = content.Owner().Add<VerticalLayoutGroup>();
    layout.spacing = 8;
    layout.childForceExpandHeight = false;
    // Only the height is fitted; the width of 300 stays fixed and decides where the text wraps.
    content.Owner().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Text& shortText = Child(content).Owner().Add<Text>();
    shortText.SetText("Milk");
    Text& longText = Child(content).Owner().Add<Text>();
    longText.SetText("Fresh milk from the farm down the road, delivered every morning");
    // A single step has to settle the widths first, then wrap the text, then derive the heights
    // and the content's own size from it.
    Step();
    EXPECT_EQ(shortText.LineCount(), 1);
    EXPECT_GT(longText.LineCount(), 2);
    EXPECT_NEAR(longText.GetRectTransform().Size().x, 300, 0.01f);
    // No padding is set, so the total is the two text heights and the one gap of 8.
    EXPECT_NEAR(content.Size().y, shortText.PreferredHeight() + 8 + longText.PreferredHeight(), 0.01f);
    EXPECT_GT(longText.PreferredHeight(), 2 * shortText.PreferredHeight());
}
