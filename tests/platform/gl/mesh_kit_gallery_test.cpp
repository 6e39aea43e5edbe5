#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"
#include "support/engine_fixture.h"

#include <filesystem>
#include <functional>

using namespace engine;

namespace {

Color H(const char* hex) { return Color::Hex(hex); }

// A few groceries built from the kit, to look at: the gallery is written to
// mesh_kit_gallery.png beside the test program.
void Apple(MeshBuilder& m) {
    m.Lathe({{0, .008f, H("#A81D32")},
             {.036f, 0, H("#B92232")},
             {.062f, .028f, H("#D92C33")},
             {.071f, .064f, H("#EC3535")},
             {.065f, .097f, H("#F64638")},
             {.047f, .117f, H("#FA5C40")},
             {.022f, .119f, H("#FF7B47")},
             {0, .105f, H("#A8452A")}},
            14, Color::White);
    m.Limb({0, .105f, 0}, {-.008f, .15f, 0}, .004f, .006f, H("#6B4226"), 4, 2);
    m.At({-.002f, .13f, 0}, {15, -10, -58},
         [&] { m.Extrude(MeshBuilder::Leaf(.068f, .036f), .003f, Paint(H("#3E9E35"), H("#7FD64B"))); });
}

void Water(MeshBuilder& m) {
    const Color a = H("#62C3F2"), b = H("#B5EAFF"), w = H("#FFFFFF"), c = H("#1E6FD0");
    m.Lathe({{.036f, 0, H("#3FA3E6")},
             {.046f, .014f, a},
             {.045f, .07f, a},
             {.045f, .07f, w},
             {.045f, .135f, w},
             {.045f, .135f, a},
             {.047f, .168f, H("#86D6FA")},
             {.034f, .2f, b},
             {.017f, .222f, b},
             {.022f, .222f, c},
             {.022f, .222f, c},
             {.022f, .25f, c},
             {.022f, .25f, c},
             {0, .251f, H("#3C9BEA")}},
            10, Color::White, {.phase = 0.5f});
    auto drop = MeshBuilder::Arc(.016f, .016f, 150, 390, 6);
    drop.insert(drop.begin(), Vec2(0, .03f));
    m.At({0, .096f, -.0455f}, {0, 0, 0}, [&] { m.Polygon(drop, H("#2B8BE6")); });
}

void Milk(MeshBuilder& m) {
    const float w = .06f, e = .0012f;
    const Color blue = H("#3C9BEA"), white = H("#FDFBF7");
    m.At({0, 0, 0}, {0, -90, 0}, [&] {
        m.Extrude({{-w, 0}, {w, 0}, {w, .18f}, {0, .232f}, {-w, .18f}}, .12f, white, .004f,
                  [&](int i) -> std::optional<Color> { return i == 2 || i == 3 ? std::optional(blue) : std::nullopt; });
    });
    m.At({0, .238f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.12f, .024f, .008f}, 0, H("#2B7FD0")); });
    m.At({0, .21f, -.034f}, {-42, 0, 0}, [&] { m.Cylinder(.017f, .018f, white, 7); });
    m.At({0, 0, -(w + e)}, {0, 0, 0}, [&] {
        m.Polygon({{-.057f, .003f},
                   {.057f, .003f},
                   {.057f, .052f},
                   {.035f, .062f},
                   {.012f, .052f},
                   {-.012f, .044f},
                   {-.035f, .048f},
                   {-.057f, .06f}},
                  blue);
        auto drop = MeshBuilder::Arc(.027f, .027f, 150, 390, 12);
        drop.insert(drop.begin(), Vec2(0, .052f));
        m.At({0, .107f, -e}, {0, 0, 0}, [&] { m.Polygon(drop, blue); });
    });
}

void Cereal(MeshBuilder& m) {
    const float e = .0012f;
    m.At({0, .1225f, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({.17f, .245f, .065f}, .006f, Paint(H("#F4592F"), H("#FF8B35")));
    });
    m.At({0, 0, -(.0325f + e)}, {0, 0, 0}, [&] {
        m.At({0, .105f, 0}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Ellipse(.072f, .072f, 18), H("#FFD54A")); });
        m.At({0, .207f, 0}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::RoundedRect(.125f, .034f, .016f, 2), H("#FFF6E3")); });
        const Vec2 rings[] = {{-.036f, .102f}, {-.002f, .108f}, {.034f, .103f}, {-.024f, .138f}, {.022f, .15f}};
        for (Vec2 p : rings) {
            m.At({p.x, p.y, -2 * e}, {0, 0, 0}, [&] {
                m.Ring(MeshBuilder::Ellipse(.016f, .016f, 8), MeshBuilder::Ellipse(.006f, .006f, 8), H("#B9601F"));
            });
        }
        m.At({0, .09f, -3 * e}, {0, 0, 0},
             [&] { m.Polygon(MeshBuilder::Arc(.066f, .062f, 180, 360, 7), Paint(H("#1F6FC8"), H("#3C9BEA"))); });
    });
}

void Banana(MeshBuilder& m) {
    const std::vector<Color> colors = {H("#7FA22E"), H("#C5D23A"), H("#FFD62E"), H("#FFDE3B"),
                                       H("#FFD62E"), H("#F7C524"), H("#4E3018")};
    for (auto [a, z] : {std::pair{-27.0f, 0.0f}, {0.0f, .006f}, {27.0f, 0.0f}}) {
        m.At({-.075f, .155f, 0}, {-a * .8f, -a * .35f, 0}, [&] {
            std::vector<Vec3> path;
            for (Vec2 p : {Vec2(0, 0), Vec2(.003f, -.04f), Vec2(.028f, -.088f), Vec2(.08f, -.122f), Vec2(.145f, -.124f),
                           Vec2(.197f, -.094f), Vec2(.214f, -.076f)}) {
                path.emplace_back(p.x, p.y + z, 0);
            }
            m.Tube(path, {.008f, .012f, .026f, .03f, .027f, .013f, 0}, 5, Color::White, colors);
        });
    }
    m.At({-.075f, .155f, 0}, {0, 0, 0}, [&] {
        m.Lathe({{.014f, -.008f}, {.012f, .016f}, {0, .018f}}, 5, H("#76552A"));
    });
}

void Broccoli(MeshBuilder& m) {
    m.Lathe({{.026f, 0}, {.021f, .045f}, {.05f, .105f}}, 6, Paint(H("#C5E58A"), H("#7CC04C")));
    const Vec4 heads[] = {{0, .155f, 0, .058f},
                          {-.056f, .118f, .012f, .047f},
                          {.056f, .12f, .006f, .048f},
                          {.004f, .113f, .052f, .045f},
                          {0, .12f, -.05f, .046f}};
    for (Vec4 h : heads) {
        m.At({h.x, h.y, -h.z}, {-h.x * 200, -h.y * 900, h.z * 200}, [&] {
            m.Sphere({h.w, h.w * .88f, h.w}, Paint(H("#17692F"), H("#55BA45")), 6, 4);
        });
    }
}

void Carton(MeshBuilder& m) {
    const float w = .44f, h = .22f, d = .32f, e = .0012f;
    const Color card = H("#DEA968");
    m.At({0, h / 2, 0}, {0, 0, 0}, [&] {
        m.RoundedBox({w, h, d}, .012f, Paint(palette::Dark(card, .12f), palette::Light(card, .08f)));
    });
    m.At({0, h - .028f, 0}, {0, 0, 0}, [&] { m.RoundedBox({w + .003f, .06f, .07f}, .008f, H("#FBE3B4")); });
    m.At({0, .108f, -(d / 2 + .002f)}, {0, 0, 0}, [&] {
        m.At({-.1f, 0, 0}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::RoundedRect(.15f, .13f, .025f, 3), H("#FFF6E3")); });
        m.At({-.1f, -.012f, -e}, {0, 0, 0}, [&] { m.Polygon(MeshBuilder::Ellipse(.042f, .038f, 12), H("#F4593F")); });
        m.At({-.1f, .028f, -2 * e}, {0, 0, -58}, [&] { m.Polygon(MeshBuilder::Leaf(.04f, .02f), H("#5DBE3F")); });
        for (float x : {.105f, .155f}) {
            m.At({x, -.035f, 0}, {0, 0, 0}, [&] {
                m.Polygon({{-.007f, 0},
                           {.007f, 0},
                           {.007f, .035f},
                           {.019f, .035f},
                           {0, .06f},
                           {-.019f, .035f},
                           {-.007f, .035f}},
                          H("#9A6236"));
            });
        }
    });
}

class MeshKitGallery : public testing_support::EngineTest {};

TEST_F(MeshKitGallery, DrawsGroceriesToLookAt) {
    std::unique_ptr<HeadlessGlContext> context;
    std::shared_ptr<GlRenderDevice> device;
    try {
        context = std::make_unique<HeadlessGlContext>();
        device = std::make_shared<GlRenderDevice>();
    } catch (const GlUnavailable& e) {
        FAIL() << "the renderer cannot start: " << e.what();
    }
    auto& module = app.AddModule<GraphicsModule>(device);
    module.SetScreenSize({540, 720});
    module.skyTop = H("#FFF6E3");
    module.skyBottom = H("#FFE9BE");

    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 1.2f, -2.4f});
    cameraObject.GetTransform().SetEulerAngles({23, 0, 0});
    auto& camera = cameraObject.Add<Camera>();
    camera.fieldOfView = 30;

    MeshBuilder floorKit;
    floorKit.RoundedBox({4, 0.02f, 4}, 0, H("#F8ECD6"));
    auto& floor = SceneObject::Create("Floor");
    floor.GetTransform().SetPosition({0, -0.01f, 0});
    floor.Add<MeshRenderer>(floorKit.Build());

    const std::function<void(MeshBuilder&)> items[] = {Apple, Water, Milk, Cereal, Banana, Broccoli, Carton};
    const Vec3 places[] = {{-.36f, 0, -.3f}, {0, 0, -.3f},   {.36f, 0, -.3f}, {-.4f, 0, .15f},
                           {0, 0, .15f},     {.4f, 0, .15f}, {0, 0, .6f}};
    std::size_t triangles = 0;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        MeshBuilder kit;
        items[i](kit);
        triangles += kit.TriangleCount();
        auto& o = SceneObject::Create("Item");
        o.GetTransform().SetPosition(places[i]);
        o.GetTransform().SetEulerAngles({0, 24, 0});
        const MeshPtr mesh = kit.Build();
        o.Add<MeshRenderer>(mesh);
        auto& shadow = o.Add<BlobShadow>();
        const Vec3 size = mesh->GetBounds().Size();
        shadow.size = Vec2(size.x, size.z) * 0.55f;
        shadow.softness = std::max(size.x, size.z) * 0.36f;
        shadow.opacity = 0.32f;
    }
    EXPECT_GT(triangles, 600u);
    Step();
    // Next to the test program, in the build folder.
    const std::string path =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mesh_kit_gallery.png").string();
    ASSERT_TRUE(module.SaveScreenshot(path));
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(module.ReadPixels(pixels, width, height));
    // Something of every item's main colour reaches the picture.
    auto seen = [&](Color c) {
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            if (std::abs(pixels[i] / 255.0f - c.r) < 0.12f && std::abs(pixels[i + 1] / 255.0f - c.g) < 0.12f &&
                std::abs(pixels[i + 2] / 255.0f - c.b) < 0.12f) {
                return true;
            }
        }
        return false;
    };
    for (const char* main : {"#EC3535", "#62C3F2", "#FF8B35", "#FFD62E", "#55BA45", "#DEA968"})
        EXPECT_TRUE(seen(H(main))) << main;
}

} // namespace
