#include "content/models/shop_room.h"
#include "content/scenes/game_start.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/splash_screen.h"
#include "engine/animation/animation.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/scene_service.h"
#include "game/screens/transition_ui.h"
#include "game/screens/ui_controller.h"
#include "support/gl_pictures.h"
#include "support/memory_files.h"
#include "support/rig.h"

using namespace engine;

namespace {

/// The game started as the program starts it, with the real content, an empty data folder and no
/// publisher file.
class StartUp : public testing_support::Rig {
protected:
    StartUp() {
        auto files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<FileStore>(files);
        app.SetDevice<Preferences>(std::make_shared<Preferences>(files));
    }

    void Start() { content::StartGame(app); }

    [[nodiscard]] bool SplashShown() {
        for (const auto& scene : app.Scenes().Loaded()) {
            if (scene->FindComponent<content::SplashScreen>(true)) return true;
        }
        return false;
    }
    [[nodiscard]] static bool InTheShop() {
        return SceneService::Instance &&
               SceneService::Instance->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX;
    }
    [[nodiscard]] Scene* Level() { return app.Scenes().GetByBuildIndex(EngineConstants::START_LEVEL_INDEX); }
};

} // namespace

TEST_F(StartUp, GoesThroughTheSplashIntoTheEmptyShop) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return SplashShown(); }, 0.5f));
    // The splash stays up a while even though the configuration is read at once.
    StepSeconds(content::SplashScreen::MIN_SECONDS - 0.3f);
    EXPECT_TRUE(SplashShown());

    ASSERT_TRUE(RunUntil([&] { return InTheShop() && !SplashShown(); }, 5));
    EXPECT_EQ(app.Scenes().GetByBuildIndex(EngineConstants::SPLASH_LEVEL_INDEX), nullptr);
    EXPECT_NE(app.Scenes().GetByBuildIndex(EngineConstants::ENVIRONMENT_LEVEL_INDEX), nullptr);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(app.Scenes().ActiveScene(), Level());
    EXPECT_NO_THROW((void)UIController::Instance->Get<TransitionUI>());

    const Camera* eye = Camera::Main();
    ASSERT_NE(eye, nullptr);
    EXPECT_NEAR(eye->GetTransform().Position().y, 1.6f, 1e-4f);
    EXPECT_GE(eye->fieldOfView, 42); // fitted to the screen's shape
    EXPECT_LE(eye->fieldOfView, 55);

    // Every unit is placed, and only the first fruit stand is open on a new game; the one bake
    // walks around all of them from the door to the back of the shop and out onto the pavement.
    std::vector<Ref<NavMeshSurface>> surfaces;
    Level()->FindComponents(surfaces);
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_TRUE(surfaces[0]->HasData());
    const SceneObject* units = Level()->Find("Shop/Units");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->Children().size(), 9u);
    for (const auto& unit : units->Children()) {
        EXPECT_EQ(unit->ActiveSelf(), unit->Name() == "unit.fruits.0") << unit->Name();
        const Vec3 at = unit->GetTransform().Position();
        EXPECT_FALSE(navigation.SamplePosition(at + Vec3(0, 0.1f, 0), 0.1f)) << unit->Name() << " is walked through";
    }
    const content::Model room = content::ShopRoom();
    // A walker stands on the floor and meets the walls and the till, but neither the inactive
    // units nor the doorway, which holds back only the player.
    const std::uint32_t walkers = engine::Layers::All & ~engine::Layers::Bit(content::PlayerOnlyLayer);
    const struct {
        Vec3 from, direction;
        const char* hit; ///< Null: nothing within 3 m.
    } rays[] = {
        {room.At("player").position + Vec3(0, 1.6f, 0), {0, -1, 0}, "Floor"},
        {{0, 1, 0}, {-1, 0, 0}, "Left wall"},
        {{0, 1, 0}, {1, 0, 0}, "Right wall"},
        {{1.5f, 1, -4}, {0, 0, -1}, "Back wall"},
        {{3, 1, 4.5f}, {0, 0, 1}, "Front right"},
        {{2.8f, 0.5f, 2}, {0, 0, 1}, "Till"},
        {room.At("entrance").position + Vec3(0, 1, 0), {0, 0, 1}, nullptr},
    };
    for (const auto& ray : rays) {
        const auto hit =
            physics.Raycast(ray.from, ray.direction, ray.hit ? 12.0f : 3.0f, walkers, engine::QueryTriggers::Ignore);
        if (!ray.hit) {
            EXPECT_FALSE(hit) << "the doorway is blocked by " << hit->collider->Owner().Name();
            continue;
        }
        ASSERT_TRUE(hit) << ray.hit;
        EXPECT_EQ(hit->collider->Owner().Name(), ray.hit);
    }
    const auto door = physics.Raycast(room.At("entrance").position + Vec3(0, 1, 0), {0, 0, 1}, 3.0f,
                                      engine::Layers::All, engine::QueryTriggers::Ignore);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->collider->Owner().Name(), "Doorway");
    NavMeshPath path;
    ASSERT_TRUE(navigation.CalculatePath(room.At("entrance").position, room.At("player").position, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_TRUE(navigation.CalculatePath(room.At("entrance").position, room.At("exit").position, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
}

TEST_F(StartUp, TheNextDayLoadsBehindTheCoverAndTheDayFadesPlayOnce) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return InTheShop() && !SplashShown(); }, 5));
    const auto* scenes = dynamic_cast<const SceneService*>(SceneService::Instance);
    ASSERT_NE(scenes, nullptr);
    const Scene* first = Level();

    // The next day's load covers the shop with the dimmer and a creeping bar, then shows a new shop.
    GameService::Instance->LoadNextLevel();
    Step();
    const SceneObject* cover =
        app.Scenes().GetByBuildIndex(EngineConstants::UI_LEVEL_INDEX)->Find("UI/Transition/Cover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->Get<Image>()->Enabled());
    ASSERT_TRUE(RunUntil([&] { return !scenes->Loading(); }, 5));
    EXPECT_FALSE(cover->Get<Image>()->Enabled());
    ASSERT_NE(Level(), nullptr);
    EXPECT_NE(Level(), first);
    EXPECT_EQ(Level()->Find("Shop/Units")->Children().size(), 9u);
    EXPECT_TRUE(navigation.HasMesh());

    // Each day fade plays its clip to the end once, the start of day with its title.
    TransitionUI& fades = UIController::Instance->Get<TransitionUI>();
    const Ref<CanvasGroup> group = fades.Get<CanvasGroup>();
    fades.SetActive(true);
    fades.ShowStartDayFadeOut("DAY 2");
    EXPECT_TRUE(fades.IsFading());
    EXPECT_EQ(fades.title->GetText(), "DAY 2");
    StepSeconds(0.5f);
    EXPECT_NEAR(group->alpha, 1, 1e-3f) << "the title shows on a covered screen";
    ASSERT_TRUE(RunUntil([&] { return !fades.IsFading(); }, 5));
    EXPECT_NEAR(group->alpha, 0, 1e-3f);
    fades.ShowEndDayFadein();
    EXPECT_EQ(fades.title->GetText(), "");
    ASSERT_TRUE(RunUntil([&] { return !fades.IsFading(); }, 5));
    EXPECT_NEAR(group->alpha, 0.7f, 1e-3f) << "the day's end dims the shop without hiding it";
    StepSeconds(1);
    EXPECT_FALSE(fades.anim->IsPlaying()) << "the fades do not loop";
}

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// The start drawn through the real GL device at a phone's size.
class StartUpPictures : public testing_support::GlPictures<StartUp> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGl());
        SetScreen({Width, Height});
    }

    /// The colour at a point in reference units from the screen's centre (the splash's layout).
    [[nodiscard]] Vec3 AtReference(Vec2 reference) const { return At(Vec2(Width, Height) * 0.5f + reference * 0.5f); }
    /// The colour at a pixel from the lower left.
    [[nodiscard]] Vec3 At(Vec2 screen) const {
        const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return Vec3(pixels[i], pixels[i + 1], pixels[i + 2]) / 255.0f;
    }
    static float Distance(Vec3 a, Color b) { return glm::length(a - Vec3(b.r, b.g, b.b)); }
};

} // namespace

TEST_F(StartUpPictures, TheSplashThenTheLitShop) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return SplashShown(); }, 0.5f));
    StepSeconds(1.1f);
    Keep("start_splash.png");
    // The teal sign, "Corner" in white across it, and the bar's green fill on its dark track.
    EXPECT_LT(Distance(AtReference({-380, 430}), Color::Hex("#1FB0A0")), 0.12f);
    int white = 0;
    for (float x = -300; x <= 300; x += 4) {
        const Vec3 p = AtReference({x, 585});
        if (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ++white;
    }
    EXPECT_GT(white, 20);
    const Vec3 fill = AtReference({-300, -980});
    EXPECT_GT(fill.g, fill.r + 0.2f);
    EXPECT_LT(Distance(AtReference({360, -980}), Color::Hex("#3B3054")), 0.12f);

    ASSERT_TRUE(RunUntil([&] { return InTheShop() && !SplashShown(); }, 5));
    // The day opens under its "DAY 1" fade; the shop shows once it has cleared.
    const TransitionUI& transition = UIController::Instance->Get<TransitionUI>();
    ASSERT_TRUE(RunUntil([&] { return !transition.IsFading(); }, 6));
    Step(2);
    Keep("start_shop.png");
    // The floor in front of the player shows its tiles in the day light, neither dark nor covered.
    const Camera* eye = Camera::Main();
    ASSERT_NE(eye, nullptr);
    const Vec3 floor = At(Vec2(eye->WorldToScreenPoint({0.3f, 0, -3.4f})));
    EXPECT_LT(std::min(Distance(floor, Color::Hex("#F8ECD6")), Distance(floor, Color::Hex("#A9DBC9"))), 0.15f);
    // The left wall faces across the light and reads darker than the floor that faces the sky.
    const Vec3 wall = At(Vec2(eye->WorldToScreenPoint({-content::ShopWidth / 2, 2.0f, -2.0f})));
    EXPECT_LT(wall.r + wall.g + wall.b, floor.r + floor.g + floor.b);
    EXPECT_GT(Distance(At({Width / 2.0f, Height / 2.0f}), Color::Hex("#281A5C")), 0.3f);

    // The next day's load hides the shop under the opaque dimmer with the loading bar.
    GameService::Instance->LoadNextLevel();
    const Ref<Image> cover =
        app.Scenes().GetByBuildIndex(EngineConstants::UI_LEVEL_INDEX)->Find("UI/Transition/Cover")->Get<Image>();
    ASSERT_TRUE(RunUntil([&] { return cover->GetColor().a > 0.999f; }, 1));
    Step();
    Keep("start_cover.png");
    EXPECT_LT(Distance(At({Width / 2.0f, Height * 0.75f}), Color::Hex("#281A5C")), 0.03f);
    EXPECT_LT(Distance(AtReference({360, -980}), Color::Hex("#3B3054")), 0.12f);
}
