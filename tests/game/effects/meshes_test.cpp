/*
 * Checks shape, timing and lifetime of the interface effects frame by frame, without looking at a
 * drawn picture. The fixture makes rectangles under a canvas and forces a graphic to rebuild its
 * mesh; the tests then compare vertices, areas or transforms. A step lasts a sixtieth of a second,
 * from which the expected distances and frame counts follow. Where a component reads its fields on
 * being enabled, it is added to an inactive object, filled in and then activated, and new tests
 * need the same order.
 */
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "game/debug/fps_debug_ui.h"
#include "game/effects/box_hole_ui.h"
#include "game/effects/flex_image_helper_ui.h"
#include "game/effects/flex_image_ui.h"
#include "game/effects/mask_moving_ui.h"
#include "game/effects/notification.h"
#include "game/effects/render_box.h"
#include "game/effects/smooth_rect_transform_ui.h"
#include "game/effects/ui_alpha_transition.h"
#include "game/effects/ui_line_renderer.h"
#include "support/rig.h"

using namespace engine;

namespace {

/// A screen canvas of the reference size, so that canvas units are pixels.
class Effects : public testing_support::Rig {
protected:
    Effects() {
        root = &CreateUiObject("Canvas");
        root->Owner().Add<Canvas>();
        Step();
    }
    // Mesh positions are relative to the pivot: with the default, a width of 200 runs from −100 to
    // 100, while a pivot of {0, 0} makes it start at 0.
    RectTransform& Rect(const std::string& name, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        RectTransform& rt = CreateUiObject(name, &root->GetTransform());
        rt.SetSizeDelta(size);
        rt.SetPivot(pivot);
        return rt;
    }
    // Marks the graphic dirty first, so that the mesh reflects its present state. The result
    // refers to the graphic's own mesh: a later rebuild can change what an earlier reference
    // shows.
    static const UiMesh& Mesh(Graphic& graphic) {
        graphic.SetVerticesDirty();
        graphic.UpdateMesh();
        return graphic.LocalMesh();
    }
    // Adds up half the absolute cross product of each triangle, so winding doesn't matter: (0,0),
    // (2,0), (0,2) gives 2. Overlapping triangles count twice, which makes a sum larger than the
    // shape. The index count must be a multiple of three.
    static float Area(const UiMesh& mesh) {
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                       c = mesh.vertices[mesh.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    RectTransform* root = nullptr;
};

TEST_F(Effects, ABoxHoleCoversItsRectAroundTheHole) {
    RectTransform& rt = Rect("Frame", {400, 300}, {0, 0});
    // The object is active already, so adding the component enables it at once and its parts exist
    // on the next line.
    auto& frame = rt.Owner().Add<BoxHoleUI>();
    ASSERT_TRUE(frame._targetBox) << "the first enabling makes the hole";
    EXPECT_EQ(frame._targetBox->Owner().Name(), "target");
    ASSERT_TRUE(frame.RoundedBox);
    frame.SetTargetPosition({100, 50}, {300, 150});
    const UiMesh& mesh = Mesh(frame);
    // Vertices 0 and 2 are opposite corners of the hole, and 6 is the far corner of the rectangle.
    // Four bands of two triangles need 4 × 2 × 3 = 24 indices.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.vertices[0].position, Vec2(100, 50));
    EXPECT_EQ(mesh.vertices[2].position, Vec2(300, 150));
    EXPECT_EQ(mesh.vertices[6].position, Vec2(400, 300));
    EXPECT_EQ(mesh.indices.size(), 24u);
    // 120000 − 20000 = 100000.
    EXPECT_FLOAT_EQ(Area(mesh), 400 * 300 - 200 * 100) << "the four bands cover all but the hole";

    frame.SetTargetPosition({0, 0}, {400, 300});
    EXPECT_FLOAT_EQ(Area(Mesh(frame)), 0) << "a hole over the whole rect leaves nothing";

    // A radius of 0 gives an outline of no thickness right on the hole's edge.
    const RectTransform& outline = frame.RoundedBox->GetRectTransform();
    EXPECT_EQ(outline.OffsetMin(), Vec2(0));
    EXPECT_EQ(outline.OffsetMax(), Vec2(0));
    RectTransform& rounded = Rect("Rounded", {400, 300}, {0, 0});
    rounded.Owner().SetActive(false);
    auto& soft = rounded.Owner().Add<BoxHoleUI>();
    // The outline reaches half the radius to either side of the hole's edge, 10 for a radius of
    // 20. The radius is set before activation, since the outline is made then.
    soft._radius = 20;
    rounded.Owner().SetActive(true);
    EXPECT_EQ(soft.RoundedBox->GetRectTransform().OffsetMin(), Vec2(-10));
    EXPECT_EQ(soft.RoundedBox->GetRectTransform().OffsetMax(), Vec2(10));
}

TEST_F(Effects, AJellyImageRestsOnItsRectAndLagsBehindAMove) {
    RectTransform& rt = Rect("Jelly", {200, 100});
    rt.Owner().SetActive(false);
    auto& helper = rt.Owner().Add<FlexImageHelperUI>();
    // Quality is the number of points along a side, so 2 gives four corners and a single quad.
    helper._quality = 2;
    helper._minMaxSpeed = {6, 6};
    auto& image = rt.Owner().Add<FlexImageUI>();
    rt.Owner().SetActive(true);
    EXPECT_EQ(helper.Triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
    const UiMesh& mesh = Mesh(image);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].position, Vec2(-100, -50));
    EXPECT_EQ(mesh.vertices[3].position, Vec2(100, 50));
    EXPECT_EQ(mesh.vertices[3].uv, Vec2(1, 1));

    // The grid is built on enabling, so a new quality needs the component switched off and on. 4
    // gives 16 points, 9 quads and 54 indices.
    helper.SetEnabled(false);
    helper._quality = 4;
    helper.SetEnabled(true);
    EXPECT_EQ(helper.Triangles().size(), 3u * 3 * 2 * 3) << "(q - 1)² quads of two triangles";
    Step(3);
    EXPECT_FLOAT_EQ(Area(Mesh(image)), 200 * 100) << "at rest it draws exactly its rectangle";

    // With equal speeds every point follows alike: the picture keeps its shape while it catches up,
    // a tenth of the way a frame at 6 a second.
    rt.SetAnchoredPosition({90, 0});
    Step();
    const UiMesh& moved = Mesh(image);
    ASSERT_EQ(moved.vertices.size(), 16u);
    // Positions are relative to the rectangle, which has moved by 90 already. After a tenth of the
    // way the points trail by 81, so the left edge is at −181.
    EXPECT_NEAR(moved.vertices[0].position.x, -100 - 90 * (1 - 6.0f / 60), 0.01f);
    for (std::size_t k = 1; k < moved.vertices.size(); ++k) {
        // Points are numbered row by row from the lower left: k = 5 is column 1, row 1, at rest
        // near (−33.3, −16.7).
        const Vec2 rest(-100 + 200 * static_cast<float>(k % 4) / 3, -50 + 100 * static_cast<float>(k / 4) / 3);
        EXPECT_NEAR(moved.vertices[k].position.x - rest.x, moved.vertices[0].position.x + 100, 0.01f) << k;
        EXPECT_NEAR(moved.vertices[k].position.y, rest.y, 0.01f) << k;
    }
    EXPECT_FLOAT_EQ(Area(Mesh(image)), 200 * 100);

    // The image keeps the last grid it was handed: it still draws it once its helper is gone.
    helper.SetEnabled(false);
    Step();
    std::vector<Vec2> last;
    // Positions are copied because the mesh reference would show the rebuilt mesh later on.
    for (const auto& vertex : Mesh(image).vertices)
        last.push_back(vertex.position);
    // The checks follow a Step, by which time the destroyed component is no longer found on its
    // object.
    Destroy(helper);
    Step();
    ASSERT_EQ(rt.Owner().Get<FlexImageHelperUI>(), nullptr);
    const UiMesh& kept = Mesh(image);
    ASSERT_EQ(kept.vertices.size(), last.size());
    for (std::size_t k = 0; k < last.size(); ++k)
        EXPECT_EQ(kept.vertices[k].position, last[k]) << k;
    EXPECT_EQ(kept.indices.size(), 3u * 3 * 2 * 3);
}

TEST_F(Effects, ALineGraphHasFourVerticesASegmentAndJoinsThem) {
    RectTransform& rt = Rect("Graph", {200, 100});
    auto& line = rt.Owner().Add<UILineRenderer>();
    line._gridSize = {2, 2};
    line._thickness = 4;
    // A segment is a quad of four vertices and two triangles. With three points there are two
    // segments, and the join adds two triangles without new vertices: 2 + 2 + 2 = 6.
    line.SetPoints({{-1, -1}, {1, 1}});
    EXPECT_EQ(Mesh(line).vertices.size(), 4u);
    EXPECT_EQ(Mesh(line).indices.size(), 2u * 3);
    line.SetPoints({{-1, -1}, {0, 1}, {1, -1}});
    EXPECT_EQ(Mesh(line).vertices.size(), 8u);
    EXPECT_EQ(Mesh(line).indices.size(), 6u * 3);
    // Straight up: the first side vertex lies to the right of the point, the second to the left.
    line.SetPoints({{0, 0}, {0, 1}});
    const UiMesh& up = Mesh(line);
    EXPECT_NEAR(up.vertices[0].position.x, 2, 1e-4f);
    EXPECT_NEAR(up.vertices[1].position.x, -2, 1e-4f);
    EXPECT_NEAR(up.vertices[3].position.y, 50, 1e-4f);
}

TEST(FrameGraph, AQuantityThatNeverChangedIsAFlatLine) {
    FPSDebugUI::FPS record;
    record.MinFPS = record.MaxFPS = 60;
    const std::vector<float> values(FPSDebugUI::LINES_POINTS_COUNT, 60.0f);
    // With equal minimum and maximum, scaling by their difference would divide by zero; the points
    // have to sit on the middle line instead.
    for (const Vec2& p : FPSDebugUI::GraphPoints(values, record)) {
        EXPECT_TRUE(std::isfinite(p.y));
        EXPECT_EQ(p.y, 0);
    }
    record.MinFPS = 20;
    record.MaxFPS = 60;
    // The range 20 to 60 is mapped to −1 to 1, so 40 lands on 0. Points are 2/75 apart however few
    // values are passed, which puts the third at −1 + 4/75.
    const auto points = FPSDebugUI::GraphPoints({20, 40, 60}, record);
    EXPECT_EQ(points[0], Vec2(-1, -1));
    EXPECT_EQ(points[1].y, 0);
    EXPECT_EQ(points[2], Vec2(-1 + 4.0f / 75, 1));
}

TEST_F(Effects, AResultButtonWaitsThenFadesIn) {
    RectTransform& rt = Rect("Next", {300, 120});
    rt.Owner().SetActive(false);
    auto& group = rt.Owner().Add<CanvasGroup>();
    auto& button = rt.Owner().Add<Button>();
    rt.Owner().Add<UIAlphaTransition>();
    rt.Owner().SetActive(true);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(button.Interactable());
    // Still inside the waiting time: the button must be neither visible nor clickable.
    StepSeconds(0.45f);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(button.Interactable());
    int frames = 0;
    // The limit of 100 frames turns a fade that never finishes into a failed check instead of an
    // endless loop.
    while (group.alpha < 1 && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(button.Interactable());
    // Three frames are the 0.05 s left of a delay of half a second, and 18 frames are 0.3 s.
    EXPECT_NEAR(frames, 3 + 18, 2) << "the rest of the delay, then about 18 frames of fade";
    // Shown again, it fades again.
    rt.Owner().SetActive(false);
    rt.Owner().SetActive(true);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(Effects, AFollowerTurnsTheShorterWayTowardsItsTarget) {
    RectTransform& target = Rect("Target", {300, 200});
    RectTransform& mover = Rect("Mover", {50, 50});
    auto& follow = mover.Owner().Add<SmoothRectTransformUI>();
    follow._targetRectTransform = target;
    follow._followSpeed = 30; // half the way in a frame at 60 frames a second
    // The next test leaves this at its default and sees the follower's scale go to 0.
    follow.SmoothToZero = false;
    // From 12 to 270 the short way is 102 degrees backwards; half of it is 51, and 12 − 51 = −39,
    // the same as 321. Going forwards would end at 141.
    const struct {
        float from, to, halfway; ///< Degrees about the screen's normal.
        bool negated;            ///< The target's rotation written as its negation (the same turn).
    } cases[] = {{12, 270, 321}, {270, 12, 321}, {30, 90, 60}, {40, 40, 40, true}, {10, 100, 55, true}};
    for (const auto& c : cases) {
        mover.GetTransform().SetRotation(AngleAxis(c.from, Forward));
        const Quat goal = AngleAxis(c.to, Forward);
        // A quaternion and its negation are the same turn, but blending towards the negated one
        // without a sign check takes the long way round. For 40 to 40 the two are exact opposites,
        // so the result is also checked for being finite.
        target.GetTransform().SetRotation(c.negated ? -goal : goal);
        Step();
        const Quat turned = mover.GetTransform().Rotation();
        ASSERT_TRUE(std::isfinite(turned.w) && std::isfinite(turned.z)) << c.from << " to " << c.to;
        // Compares where the two rotations send a vector, so the sign of the quaternion plays no
        // part.
        EXPECT_NEAR(Angle(turned * Right, AngleAxis(c.halfway, Forward) * Right), 0, 0.5f) << c.from << " to " << c.to;
    }
}

TEST_F(Effects, FollowersMasksPopupsAndRenderBoxes) {
    RectTransform& target = Rect("Target", {300, 200});
    target.SetAnchoredPosition({120, -40});
    RectTransform& mover = Rect("Mover", {50, 50});
    auto& follow = mover.Owner().Add<SmoothRectTransformUI>();
    follow._targetRectTransform = target;
    follow._followSpeed = 60; // a whole frame's worth: it lands in one step
    Step();
    EXPECT_EQ(mover.AnchoredPosition(), Vec2(120, -40));
    EXPECT_EQ(mover.SizeDelta(), Vec2(300, 200));
    EXPECT_EQ(mover.GetTransform().LocalScale(), Vec3(0));

    RectTransform& window = Rect("Window", {400, 400});
    auto& mask = window.Owner().Add<MaskMovingUI>();
    RectTransform& content = CreateUiObject("Content", &window.GetTransform());
    mask._childRect = content;
    // A zero offset and one step give the starting positions that the shifted ones are compared
    // with.
    mask.SetOffset({0, 0}, {0, 0});
    Step();
    const float windowX = window.GetTransform().Position().x, contentX = content.GetTransform().Position().x;
    mask.SetOffset({10, 0}, {10, 0});
    Step();
    // The content is a child of the window, so it has to be moved back by 10 to stay in place on
    // the screen.
    EXPECT_EQ(content.OffsetMin(), Vec2(-10, 0));
    EXPECT_NEAR(window.GetTransform().Position().x, windowX + 10, 1e-3f);
    EXPECT_NEAR(content.GetTransform().Position().x, contentX, 1e-3f)
        << "the content stays where it was while the window moved right";

    RectTransform& popupRect = Rect("Popup", {200, 80});
    popupRect.Owner().SetActive(false);
    auto& popup = popupRect.Owner().Add<UI::Notifications::Notification>();
    popup.LifeTime = 0;
    auto clip = std::make_shared<AnimationClip>(UI::Notifications::Notification::CloseClip);
    // The clip lasts 0.25 s, so the 0.4 s waited below covers it with room to spare, and a second
    // closing would show up in the counter.
    clip->SetLength(0.25f);
    popup.anim = popupRect.Owner().Add<Animation>();
    popup.anim->SetClip(clip);
    popup.anim->playAutomatically = false;
    popup.lerpTargetTemplate = Template<RectTransform>("Point", [](SceneObject& o) {
        o.Add<RectTransform>().SetAnchoredPosition({0, 300});
    });
    int destroyed = 0;
    popup.OnDestroyed = [&] { ++destroyed; };
    popupRect.Owner().SetActive(true);
    Step();
    EXPECT_TRUE(popup.Closing()) << "no life left: it closes on its first late frame";
    // Held as a Ref because it turns empty when the object is destroyed, which is what the last
    // check on the popup asks.
    Ref<RectTransform> point = popup.LerpTarget();
    ASSERT_TRUE(point);
    StepSeconds(0.4f);
    EXPECT_EQ(destroyed, 1) << "closed once, after its clip";
    EXPECT_FALSE(point) << "its target point goes with it";

    SceneObject& box = SceneObject::Create("RenderBox");
    SceneObject& eye = SceneObject::Create("Eye", &box.GetTransform());
    SceneObject& holder = SceneObject::Create("Point", &box.GetTransform());
    // Camera and point are assigned before activation; once the box is active, its texture exists
    // and is already the camera's target.
    box.SetActive(false);
    auto& render = box.Add<RenderBox>();
    render._camera = eye.Add<Camera>();
    render._point = &holder;
    box.SetActive(true);
    EXPECT_EQ(render._camera->targetTexture, render.Texture());
    EXPECT_EQ(render.Texture()->Width(), 256);
    EXPECT_EQ(render.Texture()->GetFormat(), RenderTexture::Format::Rgba8) << "the first format by default";
    EXPECT_GE(render.Texture()->DepthBits(), 16);
    SceneObject& packedBox = SceneObject::Create("PackedBox");
    // This box has neither camera nor point and still gets its texture.
    packedBox.SetActive(false);
    auto& packed = packedBox.Add<RenderBox>();
    packed._textureFormat = RenderTexture::Format::Rgb565;
    packedBox.SetActive(true);
    EXPECT_EQ(packed.Texture()->GetFormat(), RenderTexture::Format::Rgb565) << "an authored format is kept";
    for (int i = 0; i < 3; ++i) {
        SceneObject& item = SceneObject::Create("Item");
        item.GetTransform().SetLocalPosition({0, 0.5f, 0});
        render.SetObject(item);
        // An item keeps its local position when it is placed, here half a unit above the point.
        EXPECT_EQ(item.GetTransform().LocalPosition(), Vec3(0, 0.5f, 0));
    }
    render.Clear();
    // The children are counted after a frame has passed, when the cleared items are gone from the
    // point.
    Step();
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0);

    // With its point gone, the box places and clears nothing.
    Destroy(holder);
    Step();
    SceneObject& late = SceneObject::Create("Late");
    // The new object must be left without a parent, and neither call may fail.
    render.SetObject(late);
    render.Clear();
    Step();
    EXPECT_EQ(late.GetTransform().Parent(), nullptr);
}

} // namespace
