/*
 * Draws the effects through a real GL device, keeps the pictures and judges them by counting
 * pixels of given colours inside an area. Each test builds its widgets, steps some frames, calls
 * Keep and then Count. The areas are given in units of the 1080 × 2340 reference screen with y
 * running down, although the picture is half that size.
 */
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
#include "support/gl_pictures.h"

using namespace engine;

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// The screens drawn through the real GL device at half the reference size; the pictures are
/// kept beside the test program.
class EffectShots : public testing_support::GlPictures<testing_support::Screens> {
protected:
    // A fatal failure while starting GL ends the set-up, and the test body is then not run.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGl({Width, Height}, Color::Hex("#FFE9BE"))); }
};

TEST_F(EffectShots, ConfettiBurstsOverTheVictoryWindow) {
    Screen<VictoryUI>().SetActive(true);
    StepSeconds(0.55f);
    Keep("effects_confetti.png");
    // Above the window the burst and the rain leave the game's confetti colours.
    const Rect sky{0, 0, 1080, 560};
    // The four colours are summed, so the check doesn't depend on how many pieces of one colour
    // are in the air at this moment.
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
    // With the pivot in the lower left corner, the hole's corners are measured from there with y
    // running up.
    frameRect.SetPivot({0, 0});
    // Radius and blur are set while the object is inactive, because the frame makes its outline
    // when it is enabled.
    frameRect.Owner().SetActive(false);
    auto& frame = frameRect.Owner().Add<BoxHoleUI>();
    frame.SetColor(content::kit::colors::Dimmer);
    frame._radius = 36;
    frame._blur = 2;
    frameRect.Owner().SetActive(true);
    // The card spans x 240 to 840 and, seen from below, y 1680 to 2040; the hole leaves 20 units
    // around it.
    frame.SetTargetPosition({220, 2340 - 680}, {860, 2340 - 280});

    // A jelly card below, moved sideways a moment ago.
    RectTransform& jellyRect = content::kit::Place(screen, "Jelly", 290, 1300, 500, 500);
    jellyRect.SetPivot({0.5f, 0.5f});
    // Place was given the top left corner; with a centred pivot the position needs half the size,
    // 250, added, and y is negative because it runs up.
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
    // 21 points with x from −1 to 1 and y within ±0.8, inside the range of 2 by 2 that the grid
    // size lays over the rectangle.
    for (int i = 0; i <= 20; ++i)
        points.emplace_back(-1 + i / 10.0f, std::sin(static_cast<float>(i) * 0.7f) * 0.8f);
    renderer.SetPoints(points);

    Step(5);
    // After five frames at rest the card jumps 220 units; four frames later the picture is taken,
    // soon enough to catch it still bent.
    jellyRect.SetAnchoredPosition({290 + 250 + 220, -(1300 + 250)});
    Step(4);
    Keep("effects_meshes.png");
    // The first area lies inside the card, 20 units from its left and right edges. The second is
    // left of the widgets, where the dimming frame covers the screen.
    EXPECT_GT(Count({260, 320, 560, 300}, Color::White), 10000) << "the card shows through the hole";
    EXPECT_EQ(Count({40, 1000, 100, 100}, Color::White), 0) << "the frame dims the rest";
}

} // namespace
