#include "engine/graphics/particle_system.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/input_service.h"
#include "game/player/classic_joystick_controller.h"
#include "game/player/conghfetti.h"
#include "game/player/joystick_controller.h"
#include "game/player/swipe_joystick_controller.h"
#include "player_rig.h"

using engine::Vec2;
using engine::Vec3;
using player_test::BlockingTestScreen;
using player_test::PlayerRig;

namespace {

/// The player with one of the unused schemes in place of the twin sticks, fed by the input service.
class Schemes : public PlayerRig {
protected:
    Schemes() {
        engine::SceneObject::Create("input").Add<InputService>();
        engine::Destroy(*controller);
    }
    template <class T> T& Use() {
        T& scheme = body->Add<T>();
        scheme._moveSpeed = kSpeed;
        scheme._rotationAngle = 1;
        scheme._rotationLerpSpeed = 1000;
        Step(2);
        return scheme;
    }
};

} // namespace

TEST_F(Schemes, TheClassicStickWalksForwardsAndBackAtTwoThirdsAndTurnsSideways) {
    auto& scheme = Use<ClassicJoystickController>();
    Drag(kLeftStick, kLeftStick + Vec2(0, 150), 1, 0, false);
    StepSeconds(0.5f);
    const float forwards = Position().z;
    EXPECT_NEAR(forwards, kSpeed * 0.5f, 0.1f);
    input.FingerMove(0, kLeftStick + Vec2(0, -150));
    StepSeconds(0.5f);
    EXPECT_NEAR(forwards - Position().z, kSpeed * 0.65f * 0.5f, 0.1f);
    input.FingerMove(0, kLeftStick + Vec2(150, 0));
    Step(10);
    EXPECT_NEAR(Yaw(), 10, 0.5f); // a degree a frame at full sideways push
    // The shop stops it; the tutorial overlay would not.
    BlockingTestScreen& shop = engine::SceneObject::Create("shop").Add<BlockingTestScreen>();
    GameEvents::OnUIOpened.Invoke(shop);
    EXPECT_FALSE(scheme.InputEnabled());
    const float yaw = Yaw();
    Step(10);
    EXPECT_NEAR(Yaw(), yaw, 1e-3f);
    input.FingerUp(0, kLeftStick);
    Step();
}

TEST_F(Schemes, TheSwipeSchemeTurnsWithAHorizontalDragAndKeepsTurningAtTheEdge) {
    Use<SwipeJoystickController>();
    // A drag of a tenth of the screen's width over ten frames turns a little each frame.
    Drag({400, 1500}, {508, 1500}, 10, 0, false);
    const float afterDrag = Yaw();
    EXPECT_GT(afterDrag, 0.1f);
    // A finger resting near the right edge keeps turning slowly.
    input.FingerMove(0, {1050, 1500});
    Step();
    const float atEdge = Yaw();
    Step(10);
    EXPECT_GT(Yaw(), atEdge + 0.05f);
    input.FingerUp(0, {1050, 1500});
    Step();
}

TEST_F(Schemes, TheDragSchemeWalksByTheVerticalDragAndTurnsByTheHorizontal) {
    auto& scheme = body->Add<JoystickController>();
    scheme._controller = capsule;
    scheme._maxSpeed = kSpeed;
    scheme._moveDeadZone = 0.02f;
    scheme._moveNormalizedValue = 0.1f;
    scheme._rotationAngle = 90;
    Step(2);
    EXPECT_FALSE(left->Owner().ActiveSelf()); // its own stick is hidden while it is in use
    Drag({540, 1500}, {540, 1500 + 0.12f * 2340}, 5, 0, false);
    const float z = Position().z;
    StepSeconds(0.5f);
    EXPECT_NEAR(Position().z - z, kSpeed * 0.5f, 0.05f);
    input.FingerMove(0, {540 + 108, 1500 + 0.12f * 2340});
    Step();
    EXPECT_NEAR(Yaw(), 9, 1e-3f);
    input.FingerUp(0, {648, 1500});
    Step();
}

TEST_F(Schemes, ConfettiPlaysEveryBurstOnceItsFirstFrameHasGathered) {
    auto& effect = engine::SceneObject::Create("confetti");
    auto& burst = effect.Add<engine::ParticleSystem>();
    auto& second = engine::SceneObject::Create("more", &effect.GetTransform()).Add<engine::ParticleSystem>();
    auto& confetti = effect.Add<Conghfetti>();
    confetti.Play();
    EXPECT_FALSE(burst.IsPlaying());
    Step();
    confetti.Play();
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
}
