/*
 * Draws a small scene on a real GL device with a headless context, and requires that repeated
 * frames make no heap allocation. The scene mixes plain boxes, a transparent outlined one, a blob
 * shadow and a 2D overlay, so that several drawing paths are measured together.
 */
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/scene/scene_object.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::AllocationCounter;

namespace {

class QuietGl : public testing_support::EngineTest {};

TEST_F(QuietGl, TheDeviceDrawsAnUnchangedFrameWithoutAllocating) {
    std::unique_ptr<HeadlessGlContext> context;
    std::shared_ptr<GlRenderDevice> device;
    try {
        // The context comes first because the device needs a GL context to work with.
        context = std::make_unique<HeadlessGlContext>();
        device = std::make_shared<GlRenderDevice>();
    } catch (const GlUnavailable& e) {
        FAIL() << "the renderer cannot start: " << e.what();
    }
    app.AddModule<GraphicsModule>(device).SetScreenSize({96, 160});
    app.SetDevice(std::make_shared<OverlayQueue>());
    SceneObject::Create("Camera").Add<Camera>().GetTransform().SetPosition({0, 1, -5});
    MeshBuilder kit;
    kit.RoundedBox({0.3f, 0.3f, 0.3f}, 0.02f, Color::White);
    const MeshPtr box = kit.Build();
    for (int i = 0; i < 10; ++i) {
        auto& o = SceneObject::Create("Box");
        // Lays the boxes out in two rows of five: i = 7 gives x = 0 and z = 1.
        o.GetTransform().SetPosition({static_cast<float>(i % 5) - 2, 1, static_cast<float>(i / 5)});
        o.Add<MeshRenderer>(box);
    }
    auto& held = SceneObject::Create("Held");
    held.SetLayer(Layers::RenderTop);
    held.Add<MeshRenderer>(box).material.transparent = true;
    held.Add<Outline>();
    SceneObject::Create("Shadow").Add<BlobShadow>();
    DrawList2D hud;
    Vertex2D quad[4];
    const Vec2 corners[4] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i], {0, 0}, {1, 1, 1, 1}, {10, 10, 4, 1}, {0, 0, 0, 0}};
    // The list is filled once and submitted again in each frame, so building it is not counted.
    hud.AddQuad(quad, nullptr, Shader2D::SoftBox);
    auto frame = [&] {
        app.Device<OverlayQueue>()->Submit(hud);
        Step();
    };
    // These frames run before counting starts, so that buffers and caches filled on first use do
    // not count.
    for (int i = 0; i < 3; ++i)
        frame();
    AllocationCounter::Arm();
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(AllocationCounter::Disarm(), 0u);
    // Shows that the zero above does not come from drawing nothing.
    EXPECT_GT(device->DrawCalls(), 0);
}

} // namespace
