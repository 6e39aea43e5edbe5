/*
 * Draws a small lit 3D scene with a user interface over it, offscreen through the real GL device,
 * and checks the colours of chosen pixels. SetUp does the work: it makes the device, builds scene
 * and screen, steps three frames and copies the picture into a buffer the tests then only read.
 * They find scene points through the camera and widgets through their layout numbers, so a change
 * of layout or camera moves what they sample.
 */
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/png_writer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"
#include "support/rig.h"

#include <filesystem>

using namespace engine;

namespace {

// Widgets are laid out in reference units, two to a pixel at this size. The tests also use fixed
// pixel positions, so another size needs new sample points.
constexpr int Width = 540;
constexpr int Height = 1170;

const Color Wall = Color::Hex("#FFE9BE");
const Color Cardboard = Color::Hex("#DEA968");
const Color Panel = Color::Hex("#FFF6E3");
const Color PanelLip = Color::Hex("#DDBF98");
const Color Confirm = Color::Hex("#4BB83C");
const Color ConfirmLip = Color::Hex("#2F8A32");
const Color Ink = Color::Hex("#3B3054");

/// The whole engine drawing a small lit scene with a screen over it through the real GL device:
/// mesh-kit shapes on a tiled floor, a panel with a title and a button.
class Showcase : public testing_support::Rig {
protected:
    void SetUp() override {
        try {
            context = std::make_unique<HeadlessGlContext>();
            // The context has to exist first, since making the device throws GlUnavailable when
            // none is current.
            graphics.SetDevice(std::make_shared<GlRenderDevice>());
        } catch (const GlUnavailable& e) {
            FAIL() << "the renderer cannot start: " << e.what();
        }
        SetScreen({Width, Height});
        BuildScene();
        BuildScreen();
        Step(3);
        // Fatal on failure, because At clamps to this size and indexes this buffer; a failed
        // screenshot below still lets the test run.
        ASSERT_TRUE(graphics.ReadPixels(pixels, width, height));
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto shot = std::filesystem::path(CM_TEST_OUTPUT) / (std::string("showcase_") + test->name() + ".png");
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string())) << shot;
    }

    void Place(const char* name, const MeshPtr& mesh, Vec3 at, Vec3 euler = Vec3(0), Vec2 blob = Vec2(0)) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetEulerAngles(euler);
        o.Add<MeshRenderer>(mesh);
        if (blob.x > 0) {
            auto& shadow = o.Add<BlobShadow>();
            shadow.size = blob;
            shadow.onGround = true;
        }
    }

    void BuildScene() {
        SceneObject& eye = SceneObject::Create("camera");
        eye.GetTransform().SetPosition({0, 1.6f, -2.2f});
        eye.GetTransform().SetEulerAngles({28, 0, 0});
        camera = &eye.Add<Camera>();
        camera->clearMode = ClearMode::SolidColor;
        camera->backgroundColor = Wall;

        MeshBuilder floor;
        for (int x = -4; x < 4; ++x) {
            for (int z = -2; z < 6; ++z) {
                // The low bit also alternates for negative indices: -4 and -2 give -6, bit 0,
                // cream; -3 and -2 give -5, bit 1, mint.
                const bool mint = ((x + z) & 1) != 0;
                // Tiles are 0.04 thick and centred at -0.02, so their top lies at y = 0, where the
                // other shapes stand.
                floor.At({x * 0.6f + 0.3f, -0.02f, z * 0.6f + 0.3f}, Vec3(0), [&] {
                    floor.RoundedBox({0.6f, 0.04f, 0.6f}, 0,
                                     Paint(mint ? Color::Hex("#A9DBC9") : Color::Hex("#F8ECD6")));
                });
            }
        }
        Place("floor", floor.Build(), Vec3(0));

        MeshBuilder crate;
        crate.RoundedBox({0.7f, 0.45f, 0.5f}, 0.03f, Paint::Shaded(Cardboard), 2);
        // Half of the 0.45 height lifts the crate onto the floor and puts its top just above the
        // point the lighting test samples.
        Place("box", crate.Build(), {-0.25f, 0.225f, 0.6f}, {0, -12, 0}, {0.8f, 0.6f});

        MeshBuilder apple;
        apple.Sphere({0.13f, 0.12f, 0.13f}, Paint(Color::Hex("#C9302C"), Color::Hex("#F4593F")), 14, 9);
        apple.At({0.0f, 0.13f, 0.0f}, {0, 0, 10}, [&] { apple.Cylinder(0.012f, 0.07f, Paint(Color::Hex("#6B4226"))); });
        Place("apple", apple.Build(), {0.45f, 0.12f, 0.35f}, Vec3(0), {0.3f, 0.3f});

        MeshBuilder carton;
        carton.RoundedBox({0.2f, 0.34f, 0.2f}, 0.015f, Paint(Color::Hex("#E9EEF5"), Color::White), 2);
        carton.At({0, 0.2f, 0}, Vec3(0), [&] { carton.RoundedBox({0.2f, 0.06f, 0.2f}, 0.01f, Color::Hex("#45A9F0")); });
        Place("milk", carton.Build(), {0.55f, 0.17f, 0.95f}, {0, 20, 0}, {0.28f, 0.28f});
    }

    void BuildScreen() {
        RectTransform& root = CreateUiObject("canvas");
        root.Owner().Add<Canvas>();
        root.Owner().Add<GraphicRaycaster>();

        RectTransform& panel = Rect("panel", root, {90, 1500}, {900, 560});
        auto& panelBox = panel.Owner().Add<SoftBox>();
        panelBox.SetColor(Panel);
        panelBox.SetRadius(64);
        panelBox.SetLip(PanelLip, 18);
        panelBox.SetShadow(Color::Hex("#5A3345").WithAlpha(0.35f), 8);

        Text& title = Label("title", panel, {0, 380}, {900, 120}, "Corner Market", 68, Ink);
        (void)title;
        Label("body", panel, {60, 250}, {780, 100}, "Stock the shelves, set the prices", 38, Color::Hex("#8C7B86"));

        RectTransform& button = Rect("button", panel, {250, 70}, {400, 148});
        auto& buttonBox = button.Owner().Add<SoftBox>();
        buttonBox.SetColor(Confirm);
        buttonBox.SetRadius(44);
        buttonBox.SetLip(ConfirmLip, 12);
        buttonBox.SetShadow(Color::Hex("#5A3345").WithAlpha(0.3f), 8);
        button.Owner().Add<Button>();
        Text& ok = Label("ok", button, {0, 6}, {400, 136}, "OK", 72, Color::White);
        ok.SetOutline(ConfirmLip, 4);
        // Panel offset, button offset and half the button's size add up to (540, 1644), which is
        // pixel (270, 822). It must follow any change to those rectangles.
        buttonCentre = Vec2(90 + 250 + 200, 1500 + 70 + 74) * 0.5f; // reference units to pixels
    }

    // With anchors and pivot at zero, min is the distance between the lower left corners of parent
    // and child. Nested offsets therefore simply add up, which buttonCentre relies on.
    static RectTransform& Rect(const char* name, RectTransform& parent, Vec2 min, Vec2 size) {
        RectTransform& rt = CreateUiObject(name, &parent.GetTransform());
        rt.SetAnchors(Vec2(0), Vec2(0));
        rt.SetPivot(Vec2(0));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(min);
        return rt;
    }

    static Text& Label(const char* name, RectTransform& parent, Vec2 min, Vec2 size, const char* text, float fontSize,
                       Color color) {
        Text& t = Rect(name, parent, min, size).Owner().Add<Text>();
        t.SetText(text);
        t.SetFontSize(fontSize);
        t.SetColor(color);
        t.SetAlignment(TextAnchor::MiddleCenter);
        return t;
    }

    [[nodiscard]] Vec3 At(Vec2 screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
        // Screen points count up from the bottom while the buffer starts with the top row, so y is
        // flipped: 822 becomes row 1169 - 822 = 347. Points outside the picture are clamped to its
        // border, not rejected.
        const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }

    // Straight-line distance with channels from 0 to 1, alpha ignored. A limit of 0.04 allows
    // about 10 of 255 steps in a single channel.
    static float Distance(Vec3 a, Color b) { return glm::length(a - Vec3(b.r, b.g, b.b)); }

    std::unique_ptr<HeadlessGlContext> context;
    Camera* camera = nullptr;
    Vec2 buttonCentre{0};
    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
};

} // namespace

TEST_F(Showcase, TheLitSceneShowsUnderTheScreen) {
    // The box's top faces the sky and is lit brighter than its front, and both stay cardboard-warm.
    const Vec3 top = At(Vec2(camera->WorldToScreenPoint({-0.25f, 0.449f, 0.6f})));
    // Turned by 12 degrees, the front face crosses x = -0.25 at z = 0.6 - 0.25 / cos(12 degrees) =
    // 0.344, so this point is just in front of it.
    const Vec3 front = At(Vec2(camera->WorldToScreenPoint({-0.25f, 0.2f, 0.34f})));
    EXPECT_GT(top.r + top.g + top.b, front.r + front.g + front.b);
    EXPECT_GT(front.r, front.b + 0.15f);
    // Soft shadow: the floor right beside the apple is darker than the open floor further away.
    const Vec3 shade = At(Vec2(camera->WorldToScreenPoint({0.45f, 0.0f, 0.2f})));
    // Both floor points lie on cream tiles, (0, 0) and (0, -2), so the tile pattern cannot cause
    // the difference.
    const Vec3 open = At(Vec2(camera->WorldToScreenPoint({0.45f, 0.0f, -0.7f})));
    EXPECT_LT(shade.r + shade.g + shade.b, open.r + open.g + open.b);
}

TEST_F(Showcase, TheScreenDrawsItsPanelButtonAndText) {
    EXPECT_LT(Distance(At({150, 900}), Panel), 0.04f);
    // The button's fill beside its text, and a darker lip along its lower edge.
    EXPECT_LT(Distance(At({buttonCentre.x - 70, buttonCentre.y + 20}), Confirm), 0.08f);
    bool lip = false;
    // Walks from y = 822 down to 763, past the button's lower edge at 822 - 37 = 785. The column
    // lies 30 pixels inside the left edge, beyond the 22 pixel corner, and must stay clear of the
    // letters, whose outline has the lip's colour.
    for (float y = buttonCentre.y; y > buttonCentre.y - 60; y -= 1) {
        const Vec3 p = At({buttonCentre.x - 70, y});
        lip = lip || Distance(p, ConfirmLip) < 0.08f;
    }
    EXPECT_TRUE(lip);
    // "OK" puts white into the middle of the button.
    int white = 0;
    for (int dx = -40; dx <= 40; ++dx) {
        for (int dy = -20; dy <= 20; ++dy) {
            const Vec3 p = At(buttonCentre + Vec2(dx, dy));
            // Fill and outline are greens with little red, so only the letters can count among the
            // 81 x 41 samples.
            if (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ++white;
        }
    }
    EXPECT_GT(white, 100);
    // The title's ink shows in the panel.
    int ink = 0;
    for (int dx = -200; dx <= 200; dx += 2) {
        // The row is the middle of the title's rectangle: 1500 + 380 + 120 / 2 = 1940 units, or
        // pixel 970.
        const Vec3 p = At({270.0f + dx, (1500 + 440) * 0.5f});
        if (Distance(p, Ink) < 0.2f) ++ink;
    }
    EXPECT_GT(ink, 5);
}
