/*
 * Inspects the triangles that graphics produce and the draw lists that canvases gather from them.
 * A graphic fills a local mesh measured from its pivot; a step then places those meshes into the
 * canvas's list, applying group alpha and clipping and joining neighbours into commands. Changes
 * made through setters are therefore checked after a step, in the local mesh for shape and in the
 * canvas list for placement and batching. Exact vertex indices are used throughout, so the order
 * in which a graphic adds its vertices is part of what is tested.
 */
#include "engine/graphics/draw_list_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

using namespace engine;
using ui_test::UiTest;

namespace {
class Geometry : public UiTest {
protected:
    // Sums triangle areas from cross products, halved. The absolute value makes winding
    // irrelevant, and overlapping triangles count twice, so a mesh that covers a spot twice shows
    // up as too large.
    static float Area(const UiMesh& mesh) {
        float area = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                       c = mesh.vertices[mesh.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    // The rect's own object must carry the canvas; parents are not searched.
    Canvas& CanvasOf(RectTransform& rt) { return *rt.Owner().Get<Canvas>(); }
};

/// A custom mesh: one triangle over its rect, counting its fills.
class Wedge final : public Graphic {
public:
    // Tells a refilled mesh from a reused one, which look alike in the draw list.
    int fills = 0;

protected:
    void OnPopulateMesh(UiMesh& mesh, Vec4 color) override {
        ++fills;
        // Local to the pivot. The vertices go in as lower left, lower right, upper right, and the
        // test below relies on that order.
        const Rect r = GetRectTransform().GetRect();
        const auto a = mesh.Add(r.Min(), {0, 0}, color);
        const auto b = mesh.Add({r.x + r.width, r.y}, {1, 0}, color);
        const auto c = mesh.Add(r.Max(), {1, 1}, color);
        mesh.Triangle(a, b, c);
    }
};
} // namespace

TEST_F(Geometry, NeighboursWithTheSameStateShareACommand) {
    RectTransform& canvas = MakeCanvas();
    // Sits on the canvas object itself, so it is drawn before the children and shares the first
    // command with the box that follows.
    canvas.Owner().Add<SoftBox>(); // the canvas's own panel
    MakeRect("box", canvas, {0, 0}, {100, 100}).Owner().Add<SoftBox>();
    MakeImage("a", canvas, {0, 0}, {10, 10});
    MakeImage("b", canvas, {20, 0}, {10, 10});
    Text& text = MakeRect("label", canvas, {0, 200}, {400, 100}).Owner().Add<Text>();
    text.SetText("Open");
    // Same shader as the first two boxes, but images and text are drawn in between; joining it to
    // them would change what covers what, so it needs its own command.
    MakeRect("box2", canvas, {0, 0}, {100, 100}).Owner().Add<SoftBox>();
    RectTransform& clip = MakeRect("clip", canvas, {500, 500}, {200, 200});
    clip.Owner().Add<RectMask>();
    MakeImage("in", clip, {10, 10}, {50, 50});
    MakeImage("alsoIn", clip, {100, 100}, {50, 50});
    MakeImage("out", clip, {1000, 1000}, {50, 50}); // wholly clipped: culled
    Step();
    const DrawList2D& list = CanvasOf(canvas).List();
    ASSERT_EQ(list.commands.size(), 5u);
    const Shader2D shaders[] = {Shader2D::SoftBox, Shader2D::Image, Shader2D::Text, Shader2D::SoftBox, Shader2D::Image};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(list.commands[i].shader, shaders[i]);
    // Two quads of six indices each. The last command has 12 as well, which shows that the third
    // image under the mask left nothing behind.
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    EXPECT_EQ(list.commands[1].indexCount, 12u);
    EXPECT_TRUE(list.commands[4].clip);
    EXPECT_EQ(list.commands[4].clipRect, (Rect{500, 500, 200, 200}));
    EXPECT_EQ(list.commands[4].indexCount, 12u);
    EXPECT_EQ(list.commands[2].texture, text.MainTexture());
    EXPECT_EQ(ui.Canvases().size(), 1u);
    ASSERT_NE(app.Device<OverlayQueue>(), nullptr);
    EXPECT_EQ(app.Device<OverlayQueue>()->Lists().size(), 1u);
}

TEST_F(Geometry, OnlyChangedGraphicsRefillAndGroupsFade) {
    RectTransform& canvas = MakeCanvas();
    Wedge& wedge = MakeRect("wedge", canvas, {100, 100}, {200, 100}).Owner().Add<Wedge>();
    Step();
    Canvas& c = CanvasOf(canvas);
    const auto revision = c.ListRevision();
    Step(3);
    EXPECT_EQ(wedge.fills, 1);
    // An unchanged revision over three idle frames means the list was not rebuilt.
    EXPECT_EQ(c.ListRevision(), revision);
    ASSERT_EQ(c.List().vertices.size(), 3u);
    // The third vertex is the wedge's upper right corner in canvas units: (100 + 200, 100 + 100).
    EXPECT_EQ(c.List().vertices[2].position, Vec2(300, 200));

    wedge.SetVerticesDirty();
    Step();
    EXPECT_EQ(wedge.fills, 2);
    wedge.GetRectTransform().SetSizeDelta({300, 100}); // a resize refills
    Step();
    EXPECT_EQ(wedge.fills, 3);
    wedge.GetRectTransform().SetAnchoredPosition({0, 0}); // a move only re-places
    Step();
    EXPECT_EQ(wedge.fills, 3);
    EXPECT_EQ(c.List().vertices[0].position, Vec2(0, 0));

    canvas.Owner().Add<CanvasGroup>().alpha = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(c.List().vertices[0].color.a, 0.5f);
}

TEST_F(Geometry, ImageKinds) {
    RectTransform& canvas = MakeCanvas();
    auto texture = std::make_shared<Texture>(100, 100);
    Image& image = MakeImage("image", canvas, {0, 0}, {300, 200});
    // Borders in the order left, bottom, right, top, as the middle cell's corners below bear out.
    image.SetSprite(Sprite::Whole(texture, {10, 20, 30, 40}));

    image.SetType(Image::Type::Sliced);
    Step();
    const UiMesh& mesh = image.LocalMesh();
    // Three by three cells with four vertices each, not shared between cells because their uvs are
    // separate.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    // The middle cell spans the rect less the borders; its uvs are the sprite's inner rect.
    const Vertex2D* middle = &mesh.vertices[4 * 4];
    EXPECT_EQ(middle[0].position, Vec2(10, 20));
    EXPECT_EQ(middle[2].position, Vec2(300 - 30, 200 - 40));
    // On the 100 unit texture the left border ends at 10 / 100 = 0.1 and the top one begins at
    // (100 - 40) / 100 = 0.6.
    EXPECT_NEAR(middle[0].uv.x, 0.1f, 1e-6f);
    EXPECT_NEAR(middle[2].uv.y, 0.6f, 1e-6f);
    image.SetFillCenter(false);
    Step();
    EXPECT_EQ(image.LocalMesh().vertices.size(), 8u * 4);

    image.SetType(Image::Type::Tiled);
    image.GetRectTransform().SetSizeDelta({250, 100});
    Step();
    // A width of 250 takes two whole tiles of 100 and one cut to 50, whose right edge therefore
    // stops at uv 0.5. Vertex 8 + 2 is the upper right corner of that third tile.
    ASSERT_EQ(image.LocalMesh().vertices.size(), 3u * 4);
    EXPECT_NEAR(image.LocalMesh().vertices[8 + 2].uv.x, 0.5f, 1e-6f);

    struct FillCase {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;  ///< Of a 250x100 rect.
        Rect bounds; ///< Where every vertex must lie.
    };
    // Each area is the amount times 25000. Origin 1 of the horizontal fill is the right side;
    // origin 0 of the vertical one is the bottom, where a quarter of 100 gives a height of 25.
    const FillCase fills[] = {
        {Image::FillMethod::Horizontal, 1, 0.5f, 12500, {125, 0, 125, 100}},
        {Image::FillMethod::Vertical, 0, 0.25f, 6250, {0, 0, 250, 25}},
        {Image::FillMethod::Radial360, 0, 0.25f, 6250, {0, 0, 125, 50}},    // from the bottom, clockwise: lower left
        {Image::FillMethod::Radial360, 2, 0.5f, 12500, {125, 0, 125, 100}}, // from the top: the right half
        {Image::FillMethod::Radial360, 3, 1.0f, 25000, {0, 0, 250, 100}},
    };
    image.SetType(Image::Type::Filled);
    for (const FillCase& f : fills) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(f.method) << " amount " << f.amount);
        image.SetFillMethod(f.method);
        image.SetFillOrigin(f.origin);
        image.SetFillAmount(f.amount);
        Step();
        EXPECT_NEAR(Area(image.LocalMesh()), f.area, 0.5f);
        // Widened by 0.001 on every side, so a vertex on the edge does not fail through rounding.
        const Rect grown{f.bounds.x - 1e-3f, f.bounds.y - 1e-3f, f.bounds.width + 2e-3f, f.bounds.height + 2e-3f};
        for (const Vertex2D& v : image.LocalMesh().vertices)
            EXPECT_TRUE(grown.Contains(v.position));
    }
    // The loop ended on a full radial fill, so all three settings are made again.
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillOrigin(1);
    image.SetFillAmount(0.5f);
    Step();
    EXPECT_EQ(image.LocalMesh().vertices[0].position, Vec2(125, 0));
    // The left edge starts at half the picture: a fill crops the picture and does not squeeze it
    // into the part shown.
    EXPECT_NEAR(image.LocalMesh().vertices[0].uv.x, 0.5f, 1e-6f);

    // Padding gives back the margins trimmed from the picture: they stay empty in the rect.
    Sprite trimmed = Sprite::Whole(texture);
    trimmed.rect = {0, 0, 50, 100};
    trimmed.padding = {25, 0, 25, 0}; // a 100x100 picture with its empty sides cut away
    image.SetSprite(trimmed);
    image.SetType(Image::Type::Simple);
    image.GetRectTransform().SetSizeDelta({200, 100});
    Step();
    // The full picture is 25 + 50 + 25 = 100 wide and is drawn at twice that size, so the visible
    // part runs from 50 to 150. The preferred width counts the margins too.
    EXPECT_EQ(image.LocalMesh().vertices[0].position, Vec2(50, 0));
    EXPECT_EQ(image.LocalMesh().vertices[2].position, Vec2(150, 100));
    EXPECT_NEAR(image.LocalMesh().vertices[2].uv.x, 0.5f, 1e-6f);
    EXPECT_EQ(image.PreferredWidth(), 100);
    image.SetSprite(Sprite::Whole(texture));
    image.GetRectTransform().SetSizeDelta({250, 100});

    // Preserving the aspect fits a square sprite into a wide rect by the pivot.
    image.SetType(Image::Type::Simple);
    image.SetPreserveAspect(true);
    // With a centred pivot local coordinates run from -125 to 125, and the largest square in a 250
    // by 100 rect has sides of 100, hence corners at 50 either way.
    image.GetRectTransform().SetPivot({0.5f, 0.5f});
    Step();
    EXPECT_EQ(image.LocalMesh().vertices[0].position, Vec2(-50, -50));
    EXPECT_EQ(image.LocalMesh().vertices[2].position, Vec2(50, 50));
}

TEST_F(Geometry, SoftBoxDrawsShadowLipAndFillInOrder) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& rt = MakeRect("button", canvas, {100, 300}, {400, 148});
    auto& box = rt.Owner().Add<SoftBox>();
    box.SetColor(Color::Hex("#4BB83C"));
    box.SetRadius(400); // limited to half the height
    box.SetSoftness(2);
    box.SetLip(Color::Hex("#2F8A32"));
    box.SetShadow(Color::Hex("#3B305426"));
    Step();
    const auto& v = box.LocalMesh().vertices;
    ASSERT_EQ(v.size(), 12u);
    // Centres drop by lip plus shadow, then by the lip, then the fill itself.
    auto centre = [&](int quad) { return (v[quad * 4].position + v[quad * 4 + 2].position) * 0.5f; };
    EXPECT_EQ(centre(0), Vec2(200, 74 - 20));
    EXPECT_EQ(centre(1), Vec2(200, 74 - 12));
    EXPECT_EQ(centre(2), Vec2(200, 74));
    // Half width, half height, corner radius and softness. The radius of 400 asked for comes out
    // as 74, half of 148.
    EXPECT_EQ(v[8].params, Vec4(200, 74, 74, 2));
    EXPECT_EQ(v[8].uv, Vec2(-202, -76)); // local to the box's centre, grown by the softness
    EXPECT_EQ(v[0].color, Color::Hex("#3B305426").ToVec4());
    EXPECT_EQ(v[4].color, Color::Hex("#2F8A32").ToVec4());
    EXPECT_EQ(v[8].color, Color::Hex("#4BB83C").ToVec4());
    const DrawList2D& list = CanvasOf(canvas).List();
    // Shadow, lip and fill need just one command and no texture.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, nullptr);
}

TEST_F(Geometry, WorldCanvasPlacesItsListInTheWorld) {
    RectTransform& rt = CreateUiObject("tag");
    auto& canvas = rt.Owner().Add<Canvas>();
    canvas.mode = Canvas::Mode::World;
    rt.SetSizeDelta({200, 100});
    rt.GetTransform().SetPosition({1, 2, 3});
    // A hundredth of a world unit per canvas unit makes this tag 2 by 1 in the world.
    rt.GetTransform().SetLocalScale(Vec3(0.01f));
    RawImage& image = MakeRect("price", rt, {0, 0}, {200, 100}).Owner().Add<RawImage>();
    image.SetTexture(std::make_shared<Texture>(4, 4));
    Step();
    const DrawList2D& list = canvas.List();
    EXPECT_TRUE(list.world);
    EXPECT_EQ(list.worldMatrix, rt.GetTransform().LocalToWorld());
    ASSERT_EQ(list.vertices.size(), 4u);
    // The scale and position do not appear in the vertices; they are carried by the list's matrix
    // alone.
    EXPECT_NEAR(list.vertices[0].position.x, -100, 1e-3f); // canvas units around its pivot
    EXPECT_NEAR(list.vertices[2].position.y, 50, 1e-3f);
    EXPECT_EQ(list.commands[0].texture, image.GetTexture().get());
    EXPECT_EQ(ui.Raycast({0, 0}), nullptr); // world canvases take no screen touches
}

TEST_F(Geometry, NestedCanvasesKeepTheGroupsAndMasksAboveThem) {
    RectTransform& canvas = MakeCanvas();
    RectTransform& screen = MakeRect("screen", canvas, {0, 0}, {1080, 2340});
    auto& group = screen.Owner().Add<CanvasGroup>();
    group.alpha = 0.5f;
    screen.Owner().Add<RectMask>();
    RectTransform& lifted = MakeRect("lifted", screen, {0, 0}, {1080, 2340});
    auto& nested = lifted.Owner().Add<Canvas>();
    nested.overrideSorting = true;
    nested.sortingOrder = 4;
    lifted.Owner().Add<GraphicRaycaster>();
    Image& image = MakeImage("image", lifted, {100, 100}, {100, 100});
    Step();
    ASSERT_EQ(nested.List().vertices.size(), 4u);
    // The group and mask sit on the parent canvas's side, yet the nested canvas's separate list
    // has their alpha and clip.
    EXPECT_FLOAT_EQ(nested.List().vertices[0].color.a, 0.5f);
    EXPECT_TRUE(nested.List().commands[0].clip);
    EXPECT_EQ(nested.List().sortingOrder, 4);
    EXPECT_EQ(ui.Raycast({150, 150}), &image);
    group.blocksRaycasts = false;
    // The nested canvas has its own raycaster, but a group above it can still turn its touches
    // away, and does so without a step.
    EXPECT_EQ(ui.Raycast({150, 150}), nullptr);
}
