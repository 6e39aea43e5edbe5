/*
 * Builds the bar from nested UI boxes: a root holds the rim, the track and the fill, and the apple
 * is a child of the fill. The fill starts with no width and is anchored on the left, so only its
 * width has to change. The apple hangs on the fill's right edge and moves with it. The fill and
 * its full width go to the `ProgressBar` on the root, which is then set to 0.
 */
#include "content/templates/loading_bar.h"

#include "content/templates/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "game/screens/transition_controller.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float RIM = 10;  ///< Width of the cream rim around the track, reference units.
constexpr float INSET = 7; ///< Gap between the track's edge and the fill.

/// An apple drawn from discs: body, a highlight, the stem and a leaf.
void Apple(engine::Transform& parent, float size) {
    ui::Box("Shadow", parent, {2, -6}, Vec2(size * 0.96f, size * 0.9f), ui::colors::Shadow.WithAlpha(0.35f),
            size * 0.45f);
    // The radius is half the height, so the sides are fully round: at size 48 the body is 48 by
    // 44.16 with radius 22.08.
    auto& body = ui::Box("Body", parent, {0, 0}, Vec2(size, size * 0.92f), Color::Hex("#F4593F"), size * 0.46f);
    body.SetBottomColor(Color::Hex("#C9302C"));
    ui::Box("Glint", parent, {-size * 0.2f, size * 0.18f}, Vec2(size * 0.22f, size * 0.16f),
            Color::White.WithAlpha(0.55f), size * 0.08f);
    ui::Box("Stem", parent, {size * 0.02f, size * 0.5f}, Vec2(size * 0.08f, size * 0.26f), Color::Hex("#6B4226"),
            size * 0.04f);
    auto& leaf = ui::Box("Leaf", parent, {size * 0.2f, size * 0.55f}, Vec2(size * 0.32f, size * 0.16f),
                         Color::Hex("#5DBE3F"), size * 0.08f);
    leaf.GetTransform().SetLocalEulerAngles({0, 0, 25});
}

} // namespace

ProgressBar& LoadingBar(engine::Transform& parent, Vec2 at, Vec2 size) {
    engine::RectTransform& root = ui::Element("LoadingBar", parent, at, size);
    auto& rim =
        ui::Box("Rim", root.GetTransform(), {0, 0}, size + Vec2(2 * RIM), Color::Hex("#FFF8EC"), size.y / 2 + RIM);
    rim.SetShadow(ui::colors::Shadow.WithAlpha(0.3f), 8);
    ui::Box("Track", root.GetTransform(), {0, 0}, size, Color::Hex("#3B3054"), size.y / 2);

    // `size.y` must be over 14, or no height is left for the fill.
    const float height = size.y - 2 * INSET;
    engine::RectTransform& fill = engine::CreateUiObject("Fill", &root.GetTransform());
    fill.SetAnchors({0, 0.5f}, {0, 0.5f});
    fill.SetPivot({0, 0.5f});
    fill.SetAnchoredPosition({INSET, 0});
    fill.SetSizeDelta({0, height});
    auto& green = fill.Owner().Add<engine::SoftBox>();
    green.SetColor(Color::Hex("#6DD35A"));
    green.SetBottomColor(Color::Hex("#3FA736"));
    green.SetRadius(height / 2);
    green.raycastTarget = false;

    engine::RectTransform& head = engine::CreateUiObject("Apple", &fill.GetTransform());
    // Both anchors sit on the fill's right edge, so a change of width carries the apple along.
    head.SetAnchors({1, 0.5f}, {1, 0.5f});
    head.SetPivot(Vec2(0.5f));
    head.SetSizeDelta(Vec2(size.y * 1.3f));
    // For a bar 40 high this is 14 left and 4.8 up, so at zero width the apple's centre lies 7
    // left of the track's edge.
    head.SetAnchoredPosition({-size.y * 0.35f, size.y * 0.12f});
    Apple(head.GetTransform(), size.y * 1.2f);

    auto& bar = root.Owner().Add<ProgressBar>();
    bar._progressImage = engine::Ref<engine::RectTransform>(&fill);
    // A track 400 wide gives 386, which leaves the same gap of 7 at the right end when full.
    bar.initWidth = size.x - 2 * INSET;
    bar.SetValue(0);
    return bar;
}

} // namespace content
