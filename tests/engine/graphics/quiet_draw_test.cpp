/*
 * Draws a small scene of boxes, an outlined object, a blob shadow, particles and a 2D overlay
 * through a render device whose methods do no work, and counts the allocations made over thirty
 * frames. Warm-up frames run before the counter is armed, so storage that grows to a steady size
 * does so uncounted. After that the count has to be exactly zero.
 */
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::AllocationCounter;

namespace {

/// A device that keeps nothing, so that only the module's own work is counted.
class NullDevice final : public RenderDevice {
    void BeginFrame(int, int, const FrameSettings&) override {}
    void DrawView(const RenderView&) override {}
    void DrawOverlay(const std::vector<const DrawList2D*>&) override {}
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
};

class QuietDraw : public testing_support::EngineTest {};

TEST_F(QuietDraw, DrawingAnUnchangedSceneAllocatesNothing) {
    auto& module = app.AddModule<GraphicsModule>(std::make_shared<NullDevice>());
    app.SetDevice(std::make_shared<OverlayQueue>());
    SceneObject::Create("Camera").Add<Camera>().GetTransform().SetPosition({0, 1, -5});
    MeshBuilder kit;
    kit.RoundedBox({0.3f, 0.3f, 0.3f}, 0.02f, Color::White);
    const MeshPtr box = kit.Build();
    for (int i = 0; i < 20; ++i) {
        auto& o = SceneObject::Create("Box");
        // i % 5 picks the column and i / 5 the row: box 7 lands at x = 2 - 2 = 0 and z = 1, so the
        // twenty boxes form four rows of five.
        o.GetTransform().SetPosition({static_cast<float>(i % 5) - 2, 1, static_cast<float>(i / 5)});
        o.Add<MeshRenderer>(box);
    }
    auto& held = SceneObject::Create("Held");
    held.SetLayer(Layers::RenderTop);
    held.Add<MeshRenderer>(box);
    held.Add<Outline>();
    SceneObject::Create("Shadow").Add<BlobShadow>();
    auto& sparks = SceneObject::Create("Sparks").Add<ParticleSystem>();
    sparks.loop = true;
    sparks.maxParticles = 20;
    sparks.Play();
    DrawList2D hud;
    auto frame = [&] {
        // The overlay is submitted anew before every step, so that its path through the frame is
        // measured as well.
        app.Device<OverlayQueue>()->Submit(hud);
        Step();
    };
    for (int i = 0; i < 120; ++i)
        frame(); // the particles reach their limit
    AllocationCounter::Arm();
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_EQ(AllocationCounter::Disarm(), 0u);
    // Guards against a hollow pass: frames in which the camera never rendered would allocate
    // nothing too.
    EXPECT_GT(module.Recorder("Camera.Render").LastMs(), 0);
}

} // namespace
