/*
 * Runs the graphics module against a fake device that records each frame, then inspects what it
 * was asked to draw. Tests build cameras, boxes, shadows, particles or draw lists in the scene,
 * call Step, and read the recorded views and overlay. The record is replaced at the start of every
 * frame, so it has to be read before the next Step.
 */
#include "engine/core/random.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/png_writer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

/// Keeps a copy of what each frame asked the device to draw.
class RecordingDevice final : public RenderDevice {
public:
    void BeginFrame(int width, int height, const FrameSettings& s) override {
        // The size and settings are kept for the tests; the lists are emptied so that counts after
        // a Step describe that frame alone.
        size = {width, height};
        settings = s;
        views.clear();
        overlay.clear();
    }
    // The view is copied and can be read after the frame, but its target and mesh pointers still
    // refer to objects owned elsewhere.
    void DrawView(const RenderView& view) override { views.push_back(view); }
    // Only the pointers are kept, so a submitted list has to stay alive until the test has looked
    // at it.
    void DrawOverlay(const std::vector<const DrawList2D*>& lists) override { overlay = lists; }
    void EndFrame() override { ++frames; }
    // Fails until a frame has ended, as there is nothing to read before that. Afterwards it
    // returns a fixed picture of one red and one blue pixel, whatever the scene holds.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override {
        if (frames == 0) return false;
        width = 2;
        height = 1;
        rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        return true;
    }
    glm::ivec2 size{0};
    FrameSettings settings;
    std::vector<RenderView> views;
    std::vector<const DrawList2D*> overlay;
    int frames = 0;
};

class GraphicsModuleTest : public testing_support::EngineTest {
protected:
    // The device is created first because the module receives it when it is added. The overlay
    // queue is registered with the app instead, where a test fetches it by type.
    GraphicsModuleTest() {
        device = std::make_shared<RecordingDevice>();
        module = &app.AddModule<GraphicsModule>(device);
        module->SetScreenSize({270, 585});
        app.SetDevice(std::make_shared<OverlayQueue>());
        MeshBuilder kit;
        kit.RoundedBox({0.5f, 0.5f, 0.5f}, 0.02f, Color::White);
        // One mesh is shared by all boxes, so a recorded item can be matched to it by pointer.
        box = kit.Build();
    }
    Camera& MakeCamera(const char* name, Vec3 position) {
        auto& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        return o.Add<Camera>();
    }
    MeshRenderer& MakeBox(const char* name, Vec3 position, int layer = Layers::Default) {
        auto& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        o.SetLayer(layer);
        return o.Add<MeshRenderer>(box);
    }
    std::shared_ptr<RecordingDevice> device;
    GraphicsModule* module;
    MeshPtr box;
};

TEST_F(GraphicsModuleTest, CamerasDrawInDepthOrderWithTextureCamerasFirst) {
    auto& front = MakeCamera("Front", {0, 0, -5});
    front.depth = 2;
    auto& back = MakeCamera("Back", {0, 0, -5});
    back.depth = -1;
    auto& mirror = MakeCamera("Mirror", {0, 0, -5});
    // By depth alone this camera would come last; its texture target puts it ahead of both screen
    // cameras, so that they could show its picture.
    mirror.depth = 10;
    mirror.targetTexture = std::make_shared<RenderTexture>(64, 32);
    auto& manual = MakeCamera("Manual", {0, 0, -5});
    manual.targetTexture = std::make_shared<RenderTexture>(16, 16);
    manual.SetEnabled(false);
    // The camera is disabled, so this call is its only way to draw. The picture is made within the
    // next Step, ahead of the other views.
    manual.Render();
    Step();
    ASSERT_EQ(device->views.size(), 4u);
    EXPECT_EQ(device->size, glm::ivec2(270, 585));
    EXPECT_EQ(device->views[0].target, manual.targetTexture->GetTexture().get());
    EXPECT_EQ(device->views[1].target, mirror.targetTexture->GetTexture().get());
    EXPECT_EQ(device->views[1].viewport, (Rect{0, 0, 64, 32}));
    EXPECT_EQ(device->views[2].target, nullptr);
    EXPECT_EQ(device->views[2].eye, back.GetTransform().Position());
    EXPECT_EQ(manual.targetTexture->RenderCount(), 1u);
    // A manual render happens once.
    Step();
    // The manual view is gone, leaving the mirror and the two screen cameras.
    EXPECT_EQ(device->views.size(), 3u);
    EXPECT_EQ(manual.targetTexture->RenderCount(), 1u);
    (void)front;
}

TEST_F(GraphicsModuleTest, APictureAskedForWhileNothingDrawsWaitsForTheFirstDrawnFrame) {
    auto& icon = MakeCamera("Icon", {0, 0, -5});
    icon.targetTexture = std::make_shared<RenderTexture>(16, 16);
    icon.SetEnabled(false);
    // Without a device the request can't be met, so it has to be held through the three steps
    // below rather than dropped.
    module->SetDevice(nullptr);
    icon.Render();
    Step(3);
    EXPECT_EQ(icon.targetTexture->RenderCount(), 0u);
    module->SetDevice(device);
    Step();
    EXPECT_EQ(icon.targetTexture->RenderCount(), 1u);
}

TEST_F(GraphicsModuleTest, ViewsHoldWhatTheCameraSees) {
    auto& camera = MakeCamera("Camera", {0, 1, -5});
    // Takes the UI layer out of the mask, which is what keeps the "Hidden" box out of the view
    // although it stands in front of the camera.
    camera.cullingMask = Layers::All & ~Layers::Bit(Layers::UI);
    auto& near = MakeBox("Near", {0, 1, 0});
    near.material.drawOrder = 3001;
    near.material.color = Color::Rgb(1, 0.5f, 0.5f);
    // The property multiplies the material's colour instead of replacing it: (1, 0.5, 0.5) times
    // (0.5, 1, 1) gives the tint 0.5 in each channel.
    near.properties.SetColor("_Color", Color::Rgb(0.5f, 1, 1));
    near.properties.SetFloat("_Glow", 0.75f);
    auto& held = MakeBox("Held", {0, 1, 2}, Layers::RenderTop);
    auto& outline = held.Owner().Add<Outline>();
    outline.width = 9;
    MakeBox("Behind", {0, 1, -10});
    MakeBox("Hidden", {0, 1, 3}, Layers::UI);
    auto& offToTheSide = MakeBox("Aside", {40, 1, 0});
    MakeBox("Shrunk", {0, 1, 1}).GetTransform().SetLocalScale(Vec3(0)); // in view, but covers no pixel
    auto& shadow = SceneObject::Create("Shadow").Add<BlobShadow>();
    shadow.GetTransform().SetPosition({0, 0.5f, 1});
    // A shadow on the ground ignores its object's height: it is set at 0.5 but expected at 0.004,
    // just above the floor.
    shadow.onGround = true;
    Step();
    ASSERT_EQ(device->views.size(), 1u);
    const RenderView& view = device->views[0];
    // Six boxes were made; those behind, to the side, on the masked layer and scaled to zero are
    // left out.
    ASSERT_EQ(view.items.size(), 2u);
    // The order of the two items isn't part of the test, so they are told apart by the top flag: a
    // is the ordinary box, b the one on the RenderTop layer.
    const RenderItem& a = view.items[0].mesh == box.get() && view.items[0].top ? view.items[1] : view.items[0];
    const RenderItem& b = &a == &view.items[0] ? view.items[1] : view.items[0];
    EXPECT_FALSE(a.top);
    EXPECT_EQ(a.drawOrder, 3001);
    EXPECT_NEAR(a.tint.r, 0.5f, 1e-6f);
    EXPECT_NEAR(a.tint.g, 0.5f, 1e-6f);
    EXPECT_NEAR(a.glow, 0.75f, 1e-6f);
    EXPECT_EQ(a.outline, -1);
    // The camera stands at z = -5 and the box at 0, which makes the depth 5.
    EXPECT_NEAR(a.viewDepth, 5, 1e-4f);
    EXPECT_TRUE(b.top);
    // This is an index into the view's outlines, with -1 for none, so it must be checked before it
    // is used below.
    ASSERT_GE(b.outline, 0);
    EXPECT_EQ(view.outlines[static_cast<std::size_t>(b.outline)].width, 9);
    ASSERT_EQ(view.blobs.size(), 1u);
    EXPECT_NEAR(view.blobs[0].model[3].y, 0.004f, 1e-6f);
    // Disabling the outline or moving a box into view changes the next frame.
    outline.SetEnabled(false);
    offToTheSide.GetTransform().SetPosition({0.5f, 1, 0});
    Step();
    // The near box, the held box and the one just moved into view.
    EXPECT_EQ(device->views[0].items.size(), 3u);
    for (const RenderItem& item : device->views[0].items)
        EXPECT_EQ(item.outline, -1);
}

TEST_F(GraphicsModuleTest, OverlayListsGoInSortingOrderAndWorldListsToTheirCameras) {
    MakeCamera("Camera", {0, 0, -5});
    auto* queue = app.Device<OverlayQueue>();
    DrawList2D top, bottom, world, worldHidden;
    top.sortingOrder = 10;
    bottom.sortingOrder = -3;
    world.world = true;
    worldHidden.world = true;
    // An empty mask shares no layer with any camera, so this list must reach neither a view nor
    // the overlay.
    worldHidden.layerMask = 0;
    queue->Submit(top);
    queue->Submit(world);
    queue->Submit(bottom);
    queue->Submit(worldHidden);
    Step();
    ASSERT_EQ(device->overlay.size(), 2u);
    EXPECT_EQ(device->overlay[0], &bottom);
    EXPECT_EQ(device->overlay[1], &top);
    ASSERT_EQ(device->views[0].worldLists.size(), 1u);
    EXPECT_EQ(device->views[0].worldLists[0], &world);
    // Submissions last for one frame: the queue is empty after the Step, and a list that should
    // stay visible has to be submitted again.
    EXPECT_TRUE(queue->Lists().empty());
}

TEST_F(GraphicsModuleTest, ParticlesRepeatWithTheSeedAndFollowTheirSettings) {
    // Each run seeds the generator, plays a single burst of 30 particles and returns their
    // positions after three frames. Two runs must agree exactly, with no tolerance, since they
    // draw the same numbers and take the same steps.
    auto run = [&] {
        Random::Seed(42);
        auto& o = SceneObject::Create("Burst");
        auto& ps = o.Add<ParticleSystem>();
        ps.emissionRate = 0;
        ps.bursts = {{0, 30}};
        ps.lifetime = {0.5f, 1.0f};
        ps.startSpeed = {1, 2};
        ps.gravity = {0, -10, 0};
        ps.sizeOverLife = {1, 0};
        ps.Play();
        Step(3);
        std::vector<Vec3> positions;
        for (const auto& p : ps.Particles())
            positions.push_back(p.position);
        EXPECT_EQ(positions.size(), 30u);
        for (const auto& p : ps.Particles()) {
            // The start speed is at most 2 and gravity only pulls down, so no upward speed can
            // reach 2.
            EXPECT_LT(p.velocity.y, 2.0f);
            // The size factor falls from 1 to 0 over the particle's life, so after a few frames
            // each is smaller than its starting size.
            EXPECT_LT(ps.SizeOf(p), p.size);
        }
        // Longer than the longest lifetime of 1 s, so the whole burst has died.
        StepSeconds(1.1f);
        EXPECT_TRUE(ps.Particles().empty());
        EXPECT_FALSE(ps.IsAlive());
        DestroyImmediate(o);
        return positions;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(GraphicsModuleTest, ScreenshotsAreWrittenAsPng) {
    const std::string path = ::testing::TempDir() + "shot.png";
    // The device can't give pixels yet; the call reports that by its result alone and logs no
    // error.
    EXPECT_FALSE(module->SaveScreenshot(path)); // no frame yet
    EXPECT_EQ(TakeErrors().size(), 0u);
    MakeCamera("Camera", {0, 0, -5});
    Step();
    ASSERT_TRUE(module->SaveScreenshot(path));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_TRUE(f);
    unsigned char header[8] = {};
    EXPECT_EQ(std::fread(header, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[0], 0x89);
    // Signature, header chunk, one stored block of 5 bytes with its zlib frame, end chunk.
    EXPECT_EQ(EncodePng({1, 2, 3, 4}, 1, 1).size(), 8u + 25u + (12u + 2u + 5u + 5u + 4u) + 12u);
}

TEST_F(GraphicsModuleTest, RecordersKeepTheLastFrame) {
    MakeCamera("Camera", {0, 0, -5});
    Step();
    EXPECT_GT(module->Recorder("PlayerLoop").LastMs(), 0);
    EXPECT_GT(module->Recorder("Camera.Render").LastMs(), 0);
    // Camera rendering happens inside the player loop, so its time can't exceed the loop's.
    EXPECT_GE(module->Recorder("PlayerLoop").LastMs(), module->Recorder("Camera.Render").LastMs());
    // Asking twice for a name returns the same recorder, so a reference to it may be kept.
    EXPECT_EQ(&module->Recorder("PlayerLoop"), &module->Recorder("PlayerLoop"));
}

} // namespace
