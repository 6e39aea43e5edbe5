#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <filesystem>
#include <functional>

using namespace engine;

namespace {

Color H(const char* hex) { return Color::Hex(hex); }

// A sample of each of the kit's shapes, one main colour to each, to look at: the gallery is
// written to mesh_kit_gallery.png beside the test program.

/// Lathe rows coloured one by one, with a crease where a row repeats; a limb and an extruded leaf on top.
void Vase(MeshBuilder& m) {
    std::vector<ProfilePoint> profile;
    for (int row = 0; row <= 6; ++row) {
        const float y = .02f * static_cast<float>(row);
        const float radius = row == 6 ? 0 : .04f + .025f * std::sin(static_cast<float>(row) * .6f);
        profile.push_back({radius, y, palette::Mix(H("#A81D32"), H("#EC3535"), static_cast<float>(row) / 6)});
    }
    profile.insert(profile.begin() + 3, profile[3]);
    m.Lathe(profile, 12, Color::White);
    m.Limb({0, .12f, 0}, {.01f, .16f, 0}, .004f, .006f, H("#6B4226"), 5, 1);
    m.At({.004f, .15f, 0}, {0, 20, 50}, [&] { m.Extrude(MeshBuilder::Leaf(.05f, .03f), .003f, H("#3E9E35")); });
}

/// A faceted spinning top, its seams turned half a side, with a face colour on every other side.
void SpinningTop(MeshBuilder& m) {
    LatheOptions options{.phase = 0.5f, .flat = true};
    options.faceColor = [](int side, int) { return side % 2 == 0 ? std::optional(H("#1E6FD0")) : std::nullopt; };
    m.Lathe({{0, 0}, {.05f, .06f}, {.06f, .09f}, {.02f, .12f}, {.01f, .2f}, {0, .2f}}, 8, H("#62C3F2"), options);
}

/// A prism whose sides take their own colours, a drop cut from an arc on its face, and a peg through it.
void Prism(MeshBuilder& m) {
    m.At({0, .06f, 0}, {0, 0, 0}, [&] {
        m.Extrude(MeshBuilder::Ellipse(.07f, .06f, 6), .1f, H("#8E62D6"), .004f,
                  [](int edge) { return edge < 3 ? std::optional(H("#FF8B35")) : std::nullopt; });
        auto drop = MeshBuilder::Arc(.02f, .02f, 150, 390, 8);
        drop.push_back({0, .035f});
        m.At({0, -.01f, -.0512f}, {0, 0, 0}, [&] { m.Polygon(drop, H("#FFF6E3")); });
    });
    m.At({0, .06f, 0}, {90, 0, 0}, [&] { m.Cylinder(.012f, .14f, H("#6A5F8C"), 8); });
}

/// A board of flat shapes: a rounded plate, a rounded rectangle, rings and an open arc band.
void Board(MeshBuilder& m) {
    m.At({0, .1f, 0}, {0, 0, 0}, [&] { m.RoundedBox({.18f, .2f, .03f}, .008f, Paint(H("#F4592F"), H("#FFC533")), 2); });
    m.At({0, .1f, -.0162f}, {0, 0, 0}, [&] {
        m.Polygon(MeshBuilder::RoundedRect(.14f, .16f, .02f, 3), H("#FFF6E3"));
        for (int i = 0; i < 3; ++i) {
            const float r = .018f + .012f * static_cast<float>(i);
            m.At({0, .02f, -.001f * static_cast<float>(i + 1)}, {0, 0, 0}, [&] {
                m.Ring(MeshBuilder::Ellipse(r + .005f, r + .005f, 12), MeshBuilder::Ellipse(r, r, 12), H("#14837F"));
            });
        }
        m.At({0, -.04f, -.004f}, {0, 0, 0}, [&] {
            m.Ring(MeshBuilder::Arc(.05f, .02f, 180, 360, 8), MeshBuilder::Arc(.04f, .012f, 180, 360, 8), H("#FF8B35"),
                   false);
        });
    });
}

/// Three bent tubes of tapering radius, coloured along their length, on a small lathe foot.
void Hoops(MeshBuilder& m) {
    const std::vector<Color> colors = {H("#F7C524"), H("#FFD62E"), H("#FFDE3B"), H("#FFD62E"), H("#F7C524")};
    for (int k = -1; k <= 1; ++k) {
        std::vector<Vec3> path;
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * .7f;
            path.emplace_back(.08f * std::cos(a) - .04f, .03f + .12f * std::sin(a * .6f), .03f * static_cast<float>(k));
        }
        m.Tube(path, {.006f, .012f, .016f, .012f, .006f}, 6, Color::White, colors);
    }
    m.Lathe({{.03f, 0}, {.025f, .02f}, {0, .022f}}, 6, H("#76552A"));
}

/// A cluster of squashed spheres on a gradient stalk.
void Cluster(MeshBuilder& m) {
    m.Lathe({{.02f, 0}, {.016f, .05f}, {.04f, .1f}}, 6, Paint(H("#C5E58A"), H("#7CC04C")));
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 72;
        const Vec3 at =
            i == 0 ? Vec3(0, .15f, 0) : Vec3(.05f * std::sin(glm::radians(a)), .12f, .05f * std::cos(glm::radians(a)));
        m.At(at, {0, a, 0}, [&] { m.Sphere({.045f, .04f, .045f}, Paint(H("#17692F"), H("#55BA45")), 7, 4); });
    }
}

/// A sharp crate shaded darker below, with a band round it and a printed arrow on its front.
void Crate(MeshBuilder& m) {
    const Color card = H("#DEA968");
    const Vec3 size(.4f, .24f, .3f);
    m.At({0, size.y / 2, 0}, {0, 0, 0}, [&] {
        m.RoundedBox(size, 0, Paint(palette::Dark(card, .12f), palette::Light(card, .08f)));
        m.RoundedBox({size.x + .004f, .05f, size.z + .004f}, .004f, H("#FBE3B4"));
    });
    m.At({0, .06f, -(size.z / 2 + .003f)}, {0, 0, 0}, [&] {
        m.Polygon({{-.01f, 0}, {.01f, 0}, {.01f, .05f}, {.03f, .05f}, {0, .09f}, {-.03f, .05f}, {-.01f, .05f}},
                  H("#9A6236"));
    });
}

class MeshKitGallery : public testing_support::EngineTest {};

TEST_F(MeshKitGallery, DrawsEveryShapeToLookAt) {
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

    const std::function<void(MeshBuilder&)> items[] = {Vase, SpinningTop, Prism, Board, Hoops, Cluster, Crate};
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
