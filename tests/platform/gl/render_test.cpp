#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/scene/scene_object.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"
#include "support/engine_fixture.h"

#include <SDL_image.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

constexpr int Width = 270;
constexpr int Height = 585;

/// A lit scene drawn offscreen through the real device.
class RenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        try {
            context = std::make_unique<HeadlessGlContext>();
            device = std::make_shared<GlRenderDevice>();
        } catch (const GlUnavailable& e) {
            FAIL() << "the renderer cannot start: " << e.what();
        }
        module = &app.AddModule<GraphicsModule>(device);
        module->SetScreenSize({Width, Height});
        app.SetDevice(std::make_shared<OverlayQueue>());
    }

    MeshRenderer& Add(const char* name, const MeshPtr& mesh, Vec3 position, int layer = Layers::Default) {
        auto& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        o.SetLayer(layer);
        return o.Add<MeshRenderer>(mesh);
    }

    static MeshPtr Box(Vec3 size, Color color, float radius = 0) {
        MeshBuilder kit;
        kit.RoundedBox(size, radius, color);
        return kit.Build();
    }

    void Draw() {
        Step();
        ASSERT_TRUE(module->ReadPixels(pixels, width, height));
        ASSERT_EQ(width, Width);
        ASSERT_EQ(height, Height);
    }

    /// The pixel at a screen point (from the lower left).
    [[nodiscard]] Vec3 At(Vec2 screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }
    [[nodiscard]] Vec3 At(const Camera& camera, Vec3 world) const { return At(Vec2(camera.WorldToScreenPoint(world))); }

    static void ExpectColor(Vec3 actual, Vec3 expected, float tolerance = 3.0f / 255.0f) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }

    std::unique_ptr<HeadlessGlContext> context;
    std::shared_ptr<GlRenderDevice> device;
    GraphicsModule* module = nullptr;
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

TEST(GlDevice, FailsClearlyWithoutAContext) {
    try {
        GlRenderDevice device;
        FAIL() << "a device was made with no context current";
    } catch (const GlUnavailable& e) {
        EXPECT_NE(std::string(e.what()).find("context"), std::string::npos);
    }
}

TEST_F(RenderTest, DrawsALitSceneWithShadowsOverlayAndTopLayer) {
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 1.6f, -3});
    cameraObject.GetTransform().SetEulerAngles({20, 0, 0});
    auto& camera = cameraObject.Add<Camera>();

    const Color cream = Color::Hex("#F8ECD6");
    const Color tomato = Color::Hex("#F4593F");
    Add("Floor", Box({8, 0.1f, 8}, cream), {0, -0.05f, 2});
    Add("Red", Box({0.5f, 0.5f, 0.5f}, tomato, 0.02f), {-0.6f, 0.25f, 0});
    // On the line of sight to the held box, nearer the camera.
    const Vec3 nearPoint = glm::mix(Vec3(0, 1.6f, -3), Vec3(0.6f, 0.6f, 0), 0.6f);
    Add("Near", Box({0.3f, 0.3f, 0.3f}, Color::Hex("#45A9F0")), nearPoint);
    Add("Held", Box({0.5f, 0.5f, 0.5f}, Color::Hex("#FFC533")), {0.6f, 0.6f, 0}, Layers::RenderTop);
    auto& shadow = SceneObject::Create("Shadow").Add<BlobShadow>();
    shadow.GetTransform().SetPosition({-1.2f, 0, 1.5f});
    shadow.size = {0.6f, 0.6f};
    shadow.opacity = 0.4f;

    DrawList2D hud;
    Vertex2D quad[4];
    const Vec2 corners[4] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i], {0, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    hud.AddQuad(quad, nullptr, Shader2D::Image);

    const Lighting light = Lighting::Day();
    for (int frame = 0; frame < 2; ++frame) {
        app.Device<OverlayQueue>()->Submit(hud);
        Draw();
    }

    // Sky where nothing is drawn: the top of the gradient.
    ExpectColor(At(Vec2(Width / 2, Height - 1)), Vec3(module->skyTop.r, module->skyTop.g, module->skyTop.b),
                4.0f / 255);
    // The floor faces up; the red box's front faces the camera (-z).
    const Vec3 floor = glm::min(Vec3(cream.r, cream.g, cream.b) * light.At({0, 1, 0}), Vec3(1));
    ExpectColor(At(camera, {-1.5f, 0, 2.5f}), floor);
    const Vec3 red = glm::min(Vec3(tomato.r, tomato.g, tomato.b) * light.At({0, 0, -1}), Vec3(1));
    ExpectColor(At(camera, {-0.6f, 0.25f, -0.25f}), red);
    // The blob shadow darkens the floor at its centre, and less so towards its edge.
    const Vec3 centre = At(camera, {-1.2f, 0, 1.5f});
    const Vec3 edge = At(camera, {-1.2f - 0.35f, 0, 1.5f});
    EXPECT_LT(centre.r + centre.g + centre.b, edge.r + edge.g + edge.b - 0.3f);
    EXPECT_LT(edge.r + edge.g + edge.b, floor.r + floor.g + floor.b + 0.01f);
    EXPECT_GT(centre.r, centre.g); // plum, not grey
    // The held box is drawn over the nearer blue one.
    const Vec3 held = At(camera, nearPoint);
    EXPECT_GT(held.r, 0.9f);
    EXPECT_GT(held.g, 0.6f);
    EXPECT_LT(held.b, 0.4f);
    // The overlay covers the scene.
    ExpectColor(At(Vec2(30, 30)), {0, 1, 0}, 1.0f / 255);
}

TEST_F(RenderTest, OutlinesRenderTexturesAndScreenshots) {
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -3});
    auto& camera = cameraObject.Add<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Color::Black;
    auto& box = Add("Box", Box({1, 1, 1}, Color::White), {0, 0, 0});
    auto& outline = box.Owner().Add<Outline>();
    outline.color = Color::Rgb(0, 1, 0);
    outline.width = 6;

    // A second camera draws the same box into a texture shown in the corner.
    auto& rtObject = SceneObject::Create("Mirror");
    rtObject.GetTransform().SetPosition({0, 0, -3});
    auto& mirror = rtObject.Add<Camera>();
    mirror.clearMode = ClearMode::SolidColor;
    mirror.backgroundColor = Color::Rgb(1, 0, 0);
    mirror.cullingMask = 0;
    mirror.targetTexture = std::make_shared<RenderTexture>(32, 32);
    DrawList2D hud;
    Vertex2D quad[4];
    const Vec2 corners[4] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i], uvs[i], {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    hud.AddQuad(quad, mirror.targetTexture->GetTexture().get(), Shader2D::Image);
    // A third, drawn in sixteen-bit colour, shows beside it.
    auto& packedObject = SceneObject::Create("Packed");
    auto& packed = packedObject.Add<Camera>();
    packed.clearMode = ClearMode::SolidColor;
    packed.backgroundColor = Color::Rgb(0, 0, 1);
    packed.cullingMask = 0;
    packed.targetTexture = std::make_shared<RenderTexture>(16, 16, 16, RenderTexture::Format::Rgb565);
    for (int i = 0; i < 4; ++i)
        quad[i].position += Vec2(30, 0);
    hud.AddQuad(quad, packed.targetTexture->GetTexture().get(), Shader2D::Image);
    app.Device<OverlayQueue>()->Submit(hud);
    Draw();

    // Just outside the box's right edge: outline; further out: background.
    const Vec3 edge = camera.WorldToScreenPoint({0.5f, 0, -0.5f});
    ExpectColor(At(Vec2(edge) + Vec2(3, 0)), {0, 1, 0}, 8.0f / 255);
    ExpectColor(At(Vec2(edge) + Vec2(12, 0)), {0, 0, 0}, 1.0f / 255);
    ExpectColor(At(Vec2(edge) - Vec2(6, 0)), glm::min(Lighting::Day().At({0, 0, -1}), Vec3(1)), 4.0f / 255);
    // The render texture shows in the corner.
    ExpectColor(At(Vec2(10, 10)), {1, 0, 0}, 1.0f / 255);
    ExpectColor(At(Vec2(40, 10)), {0, 0, 1}, 1.0f / 255);

    // The screenshot holds the same pixels.
    const std::string path = ::testing::TempDir() + "render_test.png";
    ASSERT_TRUE(module->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, Width);
    EXPECT_EQ(rgba->h, Height);
    bool same = true;
    for (int y = 0; y < Height && same; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        same = std::equal(row, row + Width * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * Width * 4);
    }
    EXPECT_TRUE(same);
    SDL_FreeSurface(rgba);
}

TEST_F(RenderTest, IdenticalMeshesShareOneDrawAndTransparentOnesBlend) {
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -4});
    auto& camera = cameraObject.Add<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Color::Black;
    const MeshPtr cube = Box({0.1f, 0.1f, 0.1f}, Color::White);
    for (int i = 0; i < 30; ++i)
        Add("Cube", cube, {static_cast<float>(i % 6) * 0.2f - 0.5f, static_cast<float>(i / 6) * 0.2f - 0.4f, 0});
    // A half-transparent red pane in front of a white wall, and a green one behind it.
    const MeshPtr pane = Box({0.6f, 0.6f, 0.01f}, Color::White);
    const MeshPtr wall = Box({3, 3, 0.01f}, Color::White);
    Add("Wall", wall, {0, 0, 2}).material.glow = 1;
    auto& red = Add("Red", pane, {0, -1.2f, 1});
    red.material = {Color::Rgb(1, 0, 0, 0.5f), 1, 3000, true, nullptr};
    auto& green = Add("Green", pane, {0, -1.2f, 1.5f});
    green.material = {Color::Rgb(0, 1, 0, 0.5f), 1, 3000, true, nullptr};
    Draw();
    // Sky-free clear, the wall, the cubes in one instanced call, and the two panes.
    EXPECT_LE(device->DrawCalls(), 4);
    // Every instance's triangles count, however the draws were grouped.
    EXPECT_EQ(
        device->LastFrameStats().triangles,
        static_cast<std::int64_t>(30 * cube->TriangleCount() + wall->TriangleCount() + 2 * pane->TriangleCount()));
    // Green over white, then red over that: drawn back to front.
    ExpectColor(At(camera, {0, -1.2f, 0.9f}), {0.75f, 0.5f, 0.25f}, 3.0f / 255);
}

TEST_F(RenderTest, OverlayBoxesAndTheFocusMask) {
    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Color::White;
    module->Globals().SetVector(shader_names::MaskPosition, {0.5f, 0.5f, 0, 0});
    module->Globals().SetFloat(shader_names::MaskSize, 0.1f);
    DrawList2D mask;
    const Vec2 full[4] = {{0, 0}, {Width, 0}, {Width, Height}, {0, Height}};
    Vertex2D quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {full[i], {0, 0}, {0, 0, 0, 0.5f}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    mask.AddQuad(quad, nullptr, Shader2D::Mask);
    DrawList2D box;
    box.sortingOrder = 1;
    const Vec2 corners[4] = {{20, 20}, {120, 20}, {120, 80}, {20, 80}};
    const Vec2 local[4] = {{-50, -30}, {50, -30}, {50, 30}, {-50, 30}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i], local[i], {0, 0, 1, 1}, {50, 30, 20, 1}, {0, 0, 0, 0}};
    box.AddQuad(quad, nullptr, Shader2D::SoftBox);
    // A ring 4 wide inside the edge of a second box.
    const Vec2 ringCorners[4] = {{150, 20}, {250, 20}, {250, 80}, {150, 80}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {ringCorners[i], local[i], {1, 0, 0, 1}, {50, 30, 10, 1}, {4, 0, 0, 0}};
    box.AddQuad(quad, nullptr, Shader2D::SoftBox);
    app.Device<OverlayQueue>()->Submit(box);
    app.Device<OverlayQueue>()->Submit(mask);
    Draw();
    // The hole (radius 0.1 of the height around the centre) stays clear; elsewhere it dims.
    ExpectColor(At(Vec2(Width / 2, Height / 2)), {1, 1, 1}, 1.0f / 255);
    ExpectColor(At(Vec2(Width / 2, Height / 2 + 70)), {0.5f, 0.5f, 0.5f}, 2.0f / 255);
    // The box is drawn over the mask, with its corners rounded off.
    ExpectColor(At(Vec2(70, 50)), {0, 0, 1}, 1.0f / 255);
    ExpectColor(At(Vec2(21, 21)), {0.5f, 0.5f, 0.5f}, 2.0f / 255);
    ExpectColor(At(Vec2(200, 78)), {1, 0, 0}, 2.0f / 255);
    ExpectColor(At(Vec2(200, 50)), {0.5f, 0.5f, 0.5f}, 2.0f / 255);
}

TEST_F(RenderTest, TextAndWorldListsDraw) {
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -2});
    auto& camera = cameraObject.Add<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Color::Black;
    // An opaque white box hides the left half of a world-space sign behind it.
    Add("Box", Box({0.4f, 0.4f, 0.4f}, Color::White), {-0.3f, 0, 0}).material.glow = 1;

    // A distance field that rises from 0 on the left to 1 on the right: the glyph edge is the middle.
    auto field = std::make_shared<Texture>(64, 1);
    for (int x = 0; x < 64; ++x)
        field->MutablePixels()[static_cast<std::size_t>(x) * 4 + 3] = static_cast<std::uint8_t>(x * 4);
    DrawList2D text;
    Vertex2D quad[4];
    const Vec2 corners[4] = {{20, 20}, {220, 20}, {220, 60}, {20, 60}};
    const Vec2 uvs[4] = {{0, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i], uvs[i], {1, 1, 0, 1}, {0.25f, 0, 0, 0}, {0, 0, 1, 1}};
    text.AddQuad(quad, field.get(), Shader2D::Text);

    DrawList2D sign;
    sign.world = true;
    sign.worldMatrix = glm::translate(Mat4(1), Vec3(0, 0, 0.5f));
    const Vec2 plane[4] = {{-0.5f, -0.1f}, {0.5f, -0.1f}, {0.5f, 0.1f}, {-0.5f, 0.1f}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {plane[i], {0, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    sign.AddQuad(quad, nullptr, Shader2D::Image);
    app.Device<OverlayQueue>()->Submit(text);
    app.Device<OverlayQueue>()->Submit(sign);
    Draw();

    // Outside the outline nothing, then the outline colour, then the fill.
    ExpectColor(At(Vec2(25, 40)), {0, 0, 0}, 2.0f / 255);
    ExpectColor(At(Vec2(90, 40)), {0, 0, 1}, 4.0f / 255);
    ExpectColor(At(Vec2(200, 40)), {1, 1, 0}, 2.0f / 255);
    // The sign shows where the box does not hide it.
    ExpectColor(At(camera, {0.35f, 0, 0.5f}), {0, 1, 0}, 1.0f / 255);
    ExpectColor(At(camera, {-0.3f, 0, 0.5f}), {1, 1, 1}, 1.0f / 255);
}

TEST_F(RenderTest, OutlineModesDecideWhetherNearerThingsHideTheRim) {
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -3});
    auto& camera = cameraObject.Add<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Color::Black;
    auto& box = Add("Box", Box({1, 1, 1}, Color::White), {0, 0, 0});
    auto& outline = box.Owner().Add<Outline>();
    outline.color = Color::Rgb(0, 1, 0);
    outline.width = 6;
    // A red bar nearer the camera, across the box's right edge.
    auto& bar = Add("Bar", Box({0.4f, 0.3f, 0.1f}, Color::Rgb(1, 0, 0)), {0.3f, 0, -1.5f});
    bar.material.glow = 1;
    const Vec2 rim = Vec2(camera.WorldToScreenPoint({0.5f, 0, -0.5f})) + Vec2(3, 0);
    for (auto [mode, expected] : {std::pair{OutlineMode::Visible, Vec3(1, 0, 0)}, {OutlineMode::All, Vec3(0, 1, 0)}}) {
        outline.mode = mode;
        Draw();
        ExpectColor(At(rim), expected, 8.0f / 255);
    }
}

TEST_F(RenderTest, AnOutlineOutOfViewLeavesTheOverlayDrawn) {
    // Two outlines, the second on a box behind the camera: the view meets a style with nothing of
    // its own to outline.
    auto& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -3});
    cameraObject.Add<Camera>();
    auto& shelf = Add("Shelf", Box({0.6f, 0.6f, 0.6f}, Color::White), {-0.6f, 0, 0});
    shelf.Owner().Add<Outline>();
    auto& behind = Add("Behind", Box({0.4f, 0.4f, 0.4f}, Color::White), {0, 0, -6});
    behind.Owner().Add<Outline>().color = Color::Rgb(0, 0, 1);

    DrawList2D hud;
    Vertex2D quad[4];
    const Vec2 corners[4] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i], {0, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    hud.AddQuad(quad, nullptr, Shader2D::Image);
    app.Device<OverlayQueue>()->Submit(hud);
    Draw();
    ExpectColor(At(Vec2(30, 30)), {0, 1, 0}, 1.0f / 255);
}

} // namespace
