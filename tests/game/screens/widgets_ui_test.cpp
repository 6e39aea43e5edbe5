/*
 * Runs the small screen widgets on a real canvas, with a camera and frames stepped by hand, and
 * checks where they end up and what they report. Each test builds its rects through Element or
 * ButtonAt, wires the widget's fields itself, then steps frames or sends taps and reads back
 * positions, texts and click counts. Widgets that follow the level are driven by raising
 * ServicesEvents::Init and DeInit. Most positions are compared in screen units, so sizes given in
 * canvas units may need the canvas scale.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/events/services_events.h"
#include "game/player/player.h"
#include "game/screens/list_ui.h"
#include "game/screens/object_to_bar_ui.h"
#include "game/widgets/animated_button.h"
#include "game/widgets/d_button.h"
#include "game/widgets/goal_marker.h"
#include "game/widgets/items_grid_layout_group.h"
#include "game/widgets/marker_item_ui.h"
#include "game/widgets/markers_ui.h"
#include "game/widgets/ui_fill_base.h"
#include "game/widgets/ui_lock_to_object.h"
#include "support/rig.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A screen canvas of the reference size with a camera looking along +z from the origin.
class Widgets : public testing_support::Rig {
protected:
    // The local `root` hides the member of the same name, hence `this->root`. The closing Step
    // gives the canvas and the camera a frame before a test adds its widgets.
    Widgets() {
        RectTransform& root = CreateUiObject("UI");
        canvas = &root.Owner().Add<Canvas>();
        root.Owner().Add<GraphicRaycaster>();
        this->root = &root;
        auto& eye = SceneObject::Create("camera");
        eye.SetTag("MainCamera");
        eye.Add<Camera>();
        Step();
    }
    RectTransform& Element(const char* name, Vec2 centre, Vec2 size) {
        RectTransform& rt = CreateUiObject(name, &root->GetTransform());
        // Both anchors sit at the parent's lower left corner, so `centre` counts from there, and
        // {0, 0} puts the rect on that corner, not in the middle of the screen.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        return rt;
    }
    template <class B> B& ButtonAt(Vec2 centre) {
        RectTransform& rt = Element("button", centre, {200, 120});
        rt.Owner().Add<Image>();
        auto& button = rt.Owner().Add<B>();
        // All buttons of a test add to the one `clicks` counter, so a test with two buttons has to
        // count on from the clicks of the first.
        button.onClick.Add([this] { ++clicks; });
        return button;
    }

    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;
    int clicks = 0;
};

TEST_F(Widgets, FillBarsShowTheValueAndPassItOn) {
    RectTransform& bar = Element("bar", {300, 300}, {400, 60});
    auto& text = bar.Owner().Add<Text>();
    auto& percent = bar.Owner().Add<UIFillText>();
    RectTransform& knob = Element("knob", {0, 0}, {20, 20});
    auto& slide = knob.Owner().Add<UIFillTransition>();
    slide._minAnchoredPosition = {10, 20};
    slide._maxAnchoredPosition = {110, 220};
    RectTransform& fill = Element("fill", {0, 0}, {20, 20});
    auto& image = fill.Owner().Add<Image>();
    auto& imageFill = fill.Owner().Add<UIFillImage>();
    // The empty reference in the middle checks that a missing entry is skipped and the one after
    // it still gets the value.
    percent._additiveFills = {Ref<UIFillBase>(&slide), Ref<UIFillBase>(), Ref<UIFillBase>(&imageFill)};

    // The text shows the value as given, while the knob and the image hold it within 0 and 1. For
    // 0.456 the knob is at 10 + 0.456 x 100 = 55.6 and 20 + 0.456 x 200 = 111.2; for 2 it stops at
    // the maximum though the text says 200%.
    const struct {
        float value;
        const char* text;
        Vec2 knob;
    } cases[] = {
        {0.456f, "46%", {55.6f, 111.2f}}, {1, "100%", {110, 220}}, {-0.5f, "-50%", {10, 20}}, {2, "200%", {110, 220}}};
    for (const auto& c : cases) {
        percent.UpdateFill(c.value);
        EXPECT_EQ(text.GetText(), c.text) << c.value;
        EXPECT_NEAR(knob.AnchoredPosition().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(knob.AnchoredPosition().y, c.knob.y, 1e-3f);
        EXPECT_FLOAT_EQ(image.FillAmount(), std::clamp(c.value, 0.0f, 1.0f));
    }
}

TEST_F(Widgets, GridCentresItsIncompleteLastLine) {
    // Seven cells in three columns leave one alone on the last line; six fill both lines and serve
    // as the counter-case.
    for (const int n : {7, 6}) {
        RectTransform& group = Element("grid", {540, 1200}, {1000, 1000});
        group.SetPivot({0, 1});
        auto& grid = group.Owner().Add<ItemsGridLayoutGroup>();
        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 3;
        grid.cellSize = {100, 50};
        grid.spacing = {10, 20};
        grid.padding = {5, 5, 8, 8};
        grid.childAlignment = TextAnchor::MiddleCenter;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < n; ++i)
            cells.push_back(&CreateUiObject("cell", &group.GetTransform()));
        Step();
        // The grid replaces the 1000 x 1000 size with its own. Each column counts as cell plus
        // spacing, the last one too: 10 + 3 x 110 = 340 wide. The lines are n / 3 rounded up, so 7
        // cells give 16 + 3 x 70 = 226 high and 6 give 16 + 2 x 70 = 156.
        EXPECT_EQ(group.SizeDelta(), Vec2(10 + 3 * 110, 16 + (n + 2) / 3 * 70));
        const float middle = cells[1]->ScreenRect().Center().x;
        // With 7 cells the last one stands under the middle column, where cells[1] is. With 6 it
        // keeps its place in the third column, under cells[2].
        EXPECT_NEAR(cells[n - 1]->ScreenRect().Center().x, n == 7 ? middle : cells[2]->ScreenRect().Center().x, 0.01f)
            << n << " children";
        // Cell 7 starts a new line, 50 + 20 = 70 below cell 6; with 6 cells the last two share a
        // line.
        EXPECT_NEAR(cells[n - 1]->ScreenRect().Center().y, cells[n - 2]->ScreenRect().Center().y - (n == 7 ? 70 : 0),
                    0.01f);
        // The old grid goes, and a frame passes, before the next round builds its own on the same
        // spot.
        Destroy(group.Owner());
        Step();
    }
}

TEST_F(Widgets, ADelayedButtonFiresOnceAfterItsDelayAndNotWhenDisabled) {
    auto& button = ButtonAt<Drovi::UI::Components::DButton>({300, 300});
    button.ClickDelayInS = 0.5f;
    Tap({300, 300});
    Tap({300, 300});
    EXPECT_EQ(clicks, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(clicks, 1) << "the second click fell inside the delay";
    Tap({300, 300});
    // A third click is waiting at this point. Disabling has to cancel it, so a full second later
    // the count is still 1.
    button.SetEnabled(false);
    StepSeconds(1);
    EXPECT_EQ(clicks, 1);
    button.SetEnabled(true);
    Tap({300, 300});
    StepSeconds(0.6f);
    EXPECT_EQ(clicks, 2) << "disabling dropped the waiting click, not the button";
}

TEST_F(Widgets, AnAnimatedButtonClicksWhenItsClipEnds) {
    // This button stands at another height than the next one, so the taps at {300, 300} further
    // down do not reach it.
    auto& plain = ButtonAt<AnimatedButton>({300, 800});
    Tap({300, 800});
    EXPECT_EQ(clicks, 1) << "without clips it is an ordinary button";

    auto& button = ButtonAt<AnimatedButton>({300, 300});
    auto clip = std::make_shared<AnimationClip>("Click");
    clip->SetLength(0.4f);
    button.clickAnimation = clip;
    // The clip is set after the component was added to an active object. Switching the object off
    // and on runs its enabling again, now with the clip in place.
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    Tap({300, 300});
    Tap({300, 300});
    // The 1 is still the click of the plain button: neither tap on the animated one has counted
    // yet, and the second, made while the clip plays, adds nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.IsAnimating());
    StepSeconds(0.4f);
    EXPECT_EQ(clicks, 2) << "one click, at the end of the clip";
    (void)plain;
}

TEST_F(Widgets, TheGoalMarkerPointsFromTheEdgeOnceTheLevelStarts) {
    RectTransform& place = Element("goal", {0, 0}, {0, 0});
    auto controller = std::make_shared<AnimatorController>();
    // The marker reports its visibility through this bool, so the controller has to know the
    // parameter before the marker runs.
    controller->AddBool("Show");
    auto& animator = place.Owner().Add<Animator>(controller);
    RectTransform& arrow = Element("arrow", {0, 0}, {100, 100});
    auto& marker = place.Owner().Add<GoalMarker>();
    // The marker sits on `place` but moves and turns the separate arrow rect, so the position
    // checks read the arrow.
    marker._markerImage = arrow;
    auto& target = SceneObject::Create("target");
    target.GetTransform().SetPosition({-30, 0, 5}); // far to the left of the view
    marker.SetObject(&target.GetTransform());
    Step();
    EXPECT_EQ(arrow.GetTransform().Position(), Vec3(0)) << "nothing before the first level start";

    // Stands for the level start. The target was set and a frame stepped before it, and the arrow
    // had not moved; from here on it is tracked.
    ServicesEvents::Init();
    Step();
    const Vec2 screen(1080, 2340);
    EXPECT_TRUE(animator.GetBool("Show"));
    // The edge margin is a tenth of the width: a target far to the left holds the arrow at 0.1 x
    // 1080 = 108, not at 0.
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().x, 0.1f * screen.x);
    EXPECT_LT(arrow.GetTransform().Up().x, -0.9f) << "the tip points left, toward the target";

    target.GetTransform().SetPosition({0, 0, 5}); // straight ahead: in view
    Step();
    EXPECT_FALSE(animator.GetBool("Show"));
    // The arrow follows the target even while it is not shown: straight ahead is half of 1080, so
    // x is 540.
    EXPECT_NEAR(arrow.GetTransform().Position().x, 0.5f * screen.x, 1);

    marker.SetObject(&target.GetTransform());
    target.GetTransform().SetPosition({-30, 0, 5});
    // No Step follows, so the bool has to be cleared inside SetObject and not on the next frame.
    marker.SetObject(nullptr);
    EXPECT_FALSE(animator.GetBool("Show")) << "no target hides the arrow at once";
    EXPECT_EQ(IGoalMarker::Instance, &marker);
}

TEST_F(Widgets, MarkersTakeTheSmallestFreeIdAndClearAtLevelEnd) {
    RectTransform& layer = Element("markers", {0, 0}, {1080, 2340});
    // The layer stays off while the label is built and `_originalItem` is set, because MarkersUI
    // needs its template once it is enabled.
    layer.Owner().SetActive(false);
    const auto recipe = std::make_shared<const Recipe>([](SceneObject& o) {
        o.Add<RectTransform>().SetSizeDelta({100, 40});
        o.Add<MarkerItemUI>();
    });
    SceneObject& labelObject = BuildTree("label", recipe, &layer.GetTransform());
    RectTransform& label = *labelObject.Get<RectTransform>();
    auto& item = *labelObject.Get<MarkerItemUI>();
    auto& markers = layer.Owner().Add<MarkersUI>();
    markers._originalItem = item;
    layer.Owner().SetActive(true);
    EXPECT_FALSE(label.Owner().ActiveSelf()) << "the template hides";
    EXPECT_EQ(markers.AddMarker("a", {0, 0, 5}, {0, 1, 0}, nullptr), 0);
    EXPECT_EQ(markers.AddMarker("b", {0, 0, 5}, {0, 0, 0}, nullptr), 1);
    EXPECT_EQ(markers.AddMarker("c", {0, 0, 5}, {0, 0, 0}, nullptr), 2);
    // Frees id 1 between 0 and 2, so the next marker gets 1 and not 3. Removing 7, an id that was
    // not handed out, has to change nothing.
    markers.RemoveMarker(1);
    markers.RemoveMarker(7);
    EXPECT_EQ(markers.AddMarker("d", {0, 0, 5}, {0, 0, 0}, nullptr), 1);
    MarkerItemUI* found = nullptr;
    ASSERT_TRUE(markers.TryGetMarker(0, found));
    // Marker 2 shares its point with marker 1, straight ahead of the camera, so only this call can
    // keep it hidden. The check comes after a Step because the update of the frame must not show
    // it again.
    markers.SetMarkerActive(2, false);
    Step();
    EXPECT_TRUE(found->Owner().ActiveSelf()) << "a point ahead is on screen";
    MarkerItemUI* hidden = nullptr;
    ASSERT_TRUE(markers.TryGetMarker(2, hidden));
    EXPECT_FALSE(hidden->Owner().ActiveSelf());
    // The level end drops the markers without a RemoveMarker for each.
    ServicesEvents::DeInit();
    EXPECT_EQ(markers.Count(), 0u);
}

TEST_F(Widgets, AMarkerBehindThePlayerIsHiddenThoughItsPointIsOnScreen) {
    RectTransform& layer = Element("markers", {0, 0}, {1080, 2340});
    layer.Owner().SetActive(false);
    const auto recipe = std::make_shared<const Recipe>([](SceneObject& o) {
        o.Add<RectTransform>().SetSizeDelta({100, 40});
        o.Add<MarkerItemUI>();
    });
    auto& markers = layer.Owner().Add<MarkersUI>();
    markers._originalItem = *BuildTree("label", recipe, &layer.GetTransform()).Get<MarkerItemUI>();
    layer.Owner().SetActive(true);
    // The camera at the origin sees the point straight ahead; the player stands past it.
    auto& body = SceneObject::Create("player");
    body.Add<Player>();
    // The player stands at z = 6 and the marker at z = 5. The way to it is -1 along z, against a
    // facing of +z, so it counts as behind; after the half turn the facing is -z and it is ahead.
    // The camera does not move in between.
    body.GetTransform().SetPosition({0, 0, 6});
    const int id = markers.AddMarker("milk", {0, 0, 5}, {0, 1, 0}, nullptr);
    MarkerItemUI* marker = nullptr;
    ASSERT_TRUE(markers.TryGetMarker(id, marker));
    Step();
    EXPECT_FALSE(marker->Owner().ActiveSelf()) << "behind the player, who faces +z";
    body.GetTransform().SetEulerAngles({0, 180, 0});
    Step();
    EXPECT_TRUE(marker->Owner().ActiveSelf()) << "the player turned towards it";
    // The markers take no reference to the player here; the Player made by this test has become
    // the shared Instance.
    EXPECT_EQ(Player::Instance.Get(), body.Get<Player>().Get());
}

TEST_F(Widgets, ALockedRectSticksToItsTargetsEdge) {
    RectTransform& target = Element("target", {500, 800}, {200, 100});
    RectTransform& badge = Element("badge", {40, 40}, {30, 30});
    auto& lock = badge.Owner().Add<UILockToObject>();
    lock._target = target;
    // The offset is added for every anchor, on top of the edge: the top is 100 / 2 + 10 = 60 above
    // the centre, the bottom -50 + 10 = -40, and left and right are 100 to the side and 10 up.
    lock._targetOffset = {0, 10};
    const float scale = canvas->ScaleFactor();
    struct Case {
        UILockToObject::Anchor anchor;
        Vec2 expected; ///< From the target's centre, in canvas units.
    };
    using A = UILockToObject::Anchor;
    // Transform positions are in screen units, the expected offsets in canvas units, hence the
    // factor `scale` in both checks.
    for (const Case c :
         {Case{A::Top, {0, 60}}, Case{A::Bottom, {0, -40}}, Case{A::Left, {-100, 10}}, Case{A::Right, {100, 10}}}) {
        lock.TargetAnchor = c.anchor;
        Step();
        const Vec3 centre = target.GetTransform().Position();
        const Vec3 at = badge.GetTransform().Position();
        EXPECT_NEAR(at.x, centre.x + c.expected.x * scale, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(at.y, centre.y + c.expected.y * scale, 1e-3f) << static_cast<int>(c.anchor);
    }
    // A locked axis keeps the rect's own place on it.
    lock._lockX = true;
    lock.TargetAnchor = A::Top;
    // Read before the Step, so it is still the place from the Right case, 100 units beside the old
    // centre. The target then moves 200 to the right and 100 up, and only the 100 may show.
    const float x = badge.GetTransform().Position().x;
    target.SetAnchoredPosition({700, 900});
    Step();
    EXPECT_FLOAT_EQ(badge.GetTransform().Position().x, x);
    EXPECT_NEAR(badge.GetTransform().Position().y, target.GetTransform().Position().y + 60 * scale, 1e-3f);

    // A rect whose place works out as the origin on its first frame is not moved there.
    RectTransform& still = Element("still", {40, 40}, {30, 30});
    // A rect without size at the lower left corner, with the default offset, makes the computed
    // place the origin. On the first frame that result must be ignored, or the rect would jump
    // into the corner.
    RectTransform& origin = Element("origin", {0, 0}, {0, 0});
    auto& first = still.Owner().Add<UILockToObject>();
    first._target = origin;
    const Vec3 before = still.GetTransform().Position();
    Step();
    EXPECT_EQ(still.GetTransform().Position(), before);
}

TEST_F(Widgets, AFlightLastsAtLeastItsTimeAndSwingsToTheEndsSide) {
    RectTransform& coin = Element("coin", {0, 0}, {50, 50});
    auto& image = coin.Owner().Add<Image>();
    auto& flight = coin.Owner().Add<ObjectToBarUI>();
    flight._graphic = image;
    EXPECT_FLOAT_EQ(flight.Duration(0, 2340, 0), 1) << "no distance still takes `_time`";
    // The third argument lengthens the flight in proportion, and 1170 is half of the screen length
    // passed in. The result does not fall below `_time`, as the zero distance above shows.
    EXPECT_FLOAT_EQ(flight.Duration(2340, 2340, 0.5f), 3) << "across the screen: (1 + 0.5) x 2340 / 1170";

    int landed = 0;
    float widest = 0;
    // Start and end are the same point, which leaves only the swing and the minimum time to be
    // seen. The colour is passed with half alpha to check that the image takes it as it is.
    flight.Init(
        {300, 500}, Color::White.WithAlpha(0.5f), {300, 500, 0}, [&] { ++landed; }, true, 0);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f);
    int frames = 0;
    // The limit of 200 frames ends the loop if the flight does not land, so the test fails and
    // does not hang.
    while (landed == 0 && frames < 200) {
        Step();
        ++frames;
        widest = std::max(widest, coin.GetTransform().Position().x - 300);
    }
    EXPECT_EQ(landed, 1);
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 1.0f, 2 * kFrame) << "a flight on the spot lasts `_time`";
    // The largest way to the side is a tenth of the screen width, 108, and it is positive, that is
    // to the right. The last check then wants the coin back at 300.
    EXPECT_NEAR(widest, 0.1f * 1080, 2) << "with no sideways way to go it swings to the right";
    EXPECT_NEAR(coin.GetTransform().Position().x, 300, 1e-3f);
}

/// The smallest list: it is filled only when asked.
class NumberedList final : public ListUI {
protected:
    // Empty in place of the inherited behaviour, so enabling the holder makes no copies and
    // InitList alone decides what the list holds.
    void OnEnable() override {}
};

TEST_F(Widgets, AListReplacesItsCopiesAndNumbersThemFromOne) {
    RectTransform& holder = Element("holder", {300, 300}, {400, 400});
    const Template<Button> button("template", [](SceneObject& root) {
        root.Add<RectTransform>().SetSizeDelta({200, 80});
        root.Add<Image>();
        root.Add<Button>();
    });
    Button& tmpl = *button.Instantiate(&holder.GetTransform());
    // The template is switched off, yet the copies have to come out active, as checked below.
    tmpl.Owner().SetActive(false);
    auto& list = holder.Owner().Add<NumberedList>();
    std::vector<int> selected;
    list.OnSelected.Add([&](int index) { selected.push_back(index); });

    std::vector<std::pair<int, Button*>> made;
    // Asks for 3 copies starting at index 4. The callback gets the indices 4, 5 and 6, while the
    // objects are named "5", "6" and "7".
    list.InitList(tmpl, 4, 3, [&](int index, Button& button) { made.emplace_back(index, &button); });
    Step();
    // The template is a child of the same holder, so there is one child more than there are
    // copies.
    ASSERT_EQ(holder.GetTransform().ChildCount(), 4);
    ASSERT_EQ(made.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(made[i].first, 4 + i);
        EXPECT_EQ(made[i].second->Owner().Name(), std::to_string(5 + i)) << "names count from index + 1";
        EXPECT_TRUE(made[i].second->Owner().ActiveSelf());
    }
    made[1].second->onClick.Invoke();
    // OnSelected passes the index of the copy, 5, and not the number in its name, 6.
    EXPECT_EQ(selected, std::vector<int>{5});

    // Also checks that the callback may be left out. The Step lets the removal of the three old
    // copies finish before the children are counted.
    list.InitList(tmpl, 0, 0);
    Step();
    EXPECT_EQ(holder.GetTransform().ChildCount(), 1) << "an empty list keeps only the template";
}

} // namespace
