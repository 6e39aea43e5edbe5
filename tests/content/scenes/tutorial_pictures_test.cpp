#include "content/scenes/game_start.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/player/conghfetti.h"
#include "game/player/player.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "support/gl_pictures.h"
#include "support/memory_files.h"
#include "support/rig.h"

using namespace engine;

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

/// A new player's first moments in the real shop, drawn at a phone's size.
class TutorialPictures : public testing_support::GlPictures<testing_support::Rig> {
protected:
    void SetUp() override {
        auto files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<FileStore>(files);
        app.SetDevice<Preferences>(std::make_shared<Preferences>(files));
        ASSERT_NO_FATAL_FAILURE(StartGl());
        SetScreen({Width, Height});
        content::StartGame(app);
        ASSERT_TRUE(RunUntil(
            [] {
                return SceneService::Instance &&
                       SceneService::Instance->CurrentBuildIndex() == EngineConstants::START_LEVEL_INDEX &&
                       SystemLocator::SystemsScope::IsInitialied();
            },
            8));
        ASSERT_TRUE(RunUntil(
            [] {
                const TaskWidget* banner = TutorialSteps::Banner();
                return banner && banner->IsTaskOpen();
            },
            15))
            << "a new player is given a first task";
        StepSeconds(1.5f);
    }
};

} // namespace

TEST_F(TutorialPictures, TheFirstTaskShowsItsBannerAndStickHint) { Keep("tutorial_first_task.png"); }

TEST_F(TutorialPictures, AClosedTaskThrowsConfettiIntoView) {
    ASSERT_TRUE(Player::Instance && Player::Instance->Conghfetti) << "the player carries the confetti";
    const auto bursts = Player::Instance->Conghfetti->Owner().GetAllInChildren<ParticleSystem>();
    ASSERT_GE(bursts.size(), 3u) << "a burst per colour";
    Player::Instance->Conghfetti->Play();
    StepSeconds(0.35f);
    const Camera* eye = Camera::Main();
    ASSERT_NE(eye, nullptr);
    int inView = 0;
    for (const auto& burst : bursts) {
        for (const auto& p : burst->Particles()) {
            const Vec3 s = eye->WorldToScreenPoint(burst->WorldPosition(p));
            if (s.z > 0 && s.x > 0 && s.x < Width && s.y > 0 && s.y < Height) ++inView;
        }
    }
    EXPECT_GT(inView, 30) << "most pieces fly where the player looks";
    Keep("tutorial_confetti.png");
    StepSeconds(2.5f);
    for (const auto& burst : bursts)
        EXPECT_TRUE(burst->Particles().empty()) << "the burst is over in a moment";
}
