#include "content/screens/screens_fixture.h"
#include "content/screens/ui_kit.h"

#include "engine/graphics/camera.h"
#include "engine/ui/soft_box.h"
#include "game/effects/box_hole_ui.h"
#include "game/effects/flex_image_helper_ui.h"
#include "game/effects/flex_image_ui.h"
#include "game/effects/particle_system_ui.h"
#include "game/effects/ui_line_renderer.h"
#include "game/screens/victory_ui.h"
#include "platform/gl/gl_render_device.h"
#include "platform/gl/headless_gl_context.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// The screens drawn through the real GL device at half the reference size; the pictures are
/// kept beside the test program.
class EffectShots : public testing_support::Screens {
protected:
    void SetUp() override {
        try {
            context = std::make_unique<HeadlessGlContext>();
            graphics.SetDevice(std::make_shared<GlRenderDevice>());
        } catch (const GlUnavailable& e) {
            FAIL() << "the renderer cannot start: " << e.what();
        }
        SetScreen({Width, Height});
        auto& camera = SceneObject::Create("camera").Add<Camera>();
        camera.clearMode = ClearMode::SolidColor;
        camera.backgroundColor = Color::Hex("#FFE9BE");
    }
    void Shoot(const char* name) {
        ASSERT_TRUE(graphics.ReadPixels(pixels, width, height));
        const auto shot = std::filesystem::path(CM_TEST_OUTPUT) / name;
        EXPECT_TRUE(graphics.SaveScreenshot(shot.string())) << shot;
    }
    /// How many pixels of a rectangle (reference units from the upper left) are near a colour.
    int Count(Rect area, Color color) const {
        int n = 0;
        for (int y = static_cast<int>(area.y / 2); y < static_cast<int>((area.y + area.height) / 2); ++y) {
            for (int x = static_cast<int>(area.x / 2); x < static_cast<int>((area.x + area.width) / 2); ++x) {
                const std::size_t i =
                    (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
                const Vec3 p = Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
                if (glm::all(glm::lessThan(glm::abs(p - Vec3(color.r, color.g, color.b)), Vec3(0.05f)))) ++n;
            }
        }
        return n;
    }
    std::unique_ptr<HeadlessGlContext> context;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(EffectShots, ConfettiBurstsOverTheVictoryWindow) {
    Screen<VictoryUI>().SetActive(true);
    StepSeconds(0.55f);
    Shoot("effects_confetti.png");
    // Above the window the burst and the rain leave the game's confetti colours.
    const Rect sky{0, 0, 1080, 560};
    int coloured = 0;
    for (Color c : {content::kit::colors::Tomato, content::kit::colors::Blue, content::kit::colors::Confirm,
                    content::kit::colors::Plum})
        coloured += Count(sky, c);
    EXPECT_GT(coloured, 200);
}

TEST_F(EffectShots, AHoleFramesAWidgetAndAJellyCardWobbles) {
    RectTransform& screen = content::kit::Fill(*canvas->Owner().Get<RectTransform>(), "Effects");
    // A card to frame, with a dimming frame whose hole sits around it.
    RectTransform& card = content::kit::Place(screen, "Card", 240, 300, 600, 360);
    content::kit::Plate(card, Color::White, 48, content::kit::colors::RowLip, 10);
    RectTransform& frameRect = content::kit::Fill(screen, "Frame");
    frameRect.SetPivot({0, 0});
    frameRect.Owner().SetActive(false);
    auto& frame = frameRect.Owner().Add<BoxHoleUI>();
    frame.SetColor(content::kit::colors::Dimmer);
    frame._radius = 36;
    frame._blur = 2;
    frameRect.Owner().SetActive(true);
    frame.SetTargetPosition({220, 2340 - 680}, {860, 2340 - 280});

    // A jelly card below, moved sideways a moment ago.
    RectTransform& jellyRect = content::kit::Place(screen, "Jelly", 290, 1300, 500, 500);
    jellyRect.SetPivot({0.5f, 0.5f});
    jellyRect.SetAnchoredPosition({290 + 250, -(1300 + 250)});
    jellyRect.Owner().SetActive(false);
    auto& helper = jellyRect.Owner().Add<FlexImageHelperUI>();
    helper._quality = 8;
    helper._minMaxSpeed = {3, 14};
    auto& jelly = jellyRect.Owner().Add<FlexImageUI>();
    jelly.SetSprite(content::kit::LoadIcon("coin", {500, 500}));
    jellyRect.Owner().SetActive(true);

    RectTransform& graph = content::kit::Place(screen, "Graph", 140, 1900, 800, 240);
    RectTransform& line = content::kit::Fill(graph, "Line");
    auto& renderer = line.Owner().Add<UILineRenderer>();
    renderer._gridSize = {2, 2};
    renderer._thickness = 8;
    renderer.SetColor(content::kit::colors::Blue);
    std::vector<Vec2> points;
    for (int i = 0; i <= 20; ++i)
        points.emplace_back(-1 + i / 10.0f, std::sin(static_cast<float>(i) * 0.7f) * 0.8f);
    renderer.SetPoints(points);

    Step(5);
    jellyRect.SetAnchoredPosition({290 + 250 + 220, -(1300 + 250)});
    Step(4);
    Shoot("effects_meshes.png");
    EXPECT_GT(Count({260, 320, 560, 300}, Color::White), 10000) << "the card shows through the hole";
    EXPECT_EQ(Count({40, 1000, 100, 100}, Color::White), 0) << "the frame dims the rest";
}

} // namespace
