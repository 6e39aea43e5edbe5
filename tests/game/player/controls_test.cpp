#include "engine/core/time.h"
#include "game/framework/events/game_events.h"
#include "game/framework/storage/storages.h"
#include "player_rig.h"

#include <glm/geometric.hpp>

using engine::Vec2;
using engine::Vec3;
using player_test::BlockingTestScreen;
using player_test::PlainTestScreen;
using player_test::PlayerRig;

namespace {

class Sticks : public PlayerRig {};

} // namespace

TEST_F(Sticks, TheLeftStickWalksWhereThePlayerFacesAndSlidesAlongAWallWithoutSinking) {
    Start();
    const float floorY = Position().y;
    // Pushed fully up for one second: two metres forwards.
    Drag(kLeftStick, kLeftStick + Vec2(0, 150), 1, 0, false);
    StepSeconds(1);
    EXPECT_NEAR(Position().z, kSpeed * (1 + 2 * kFrame), 0.1f);
    EXPECT_NEAR(Position().x, 0, 1e-3f);
    // Up and to the right into the wall at z = 3: held back by it, it slides along to the right.
    input.FingerMove(0, kLeftStick + Vec2(106, 106));
    StepSeconds(2);
    const float wallFace = 3 - kRadius;
    EXPECT_LE(Position().z, wallFace + 1e-3f);
    EXPECT_GT(Position().z, wallFace - 0.05f);
    EXPECT_GT(Position().x, 2.0f);
    EXPECT_FLOAT_EQ(Position().y, floorY);
    input.FingerUp(0, kLeftStick + Vec2(106, 106));
    Step();
    const Vec3 rest = Position();
    StepSeconds(0.5f);
    EXPECT_EQ(Position(), rest);
}

TEST_F(Sticks, WalkingIsRelativeToTheBodysYaw) {
    body->GetTransform().SetEulerAngles({0, 90, 0});
    Start();
    Drag(kLeftStick, kLeftStick + Vec2(0, 150), 1, 0, false);
    StepSeconds(0.5f);
    EXPECT_GT(Position().x, 0.9f);
    EXPECT_NEAR(Position().z, 0, 1e-3f);
    input.FingerUp(0, kLeftStick + Vec2(0, 150));
    Step();
}

TEST_F(Sticks, TheRightStickTurnsTheBodyAndTiltsThePivotWithinItsLimits) {
    Start();
    // 100 px to the right at 0.5 degrees a pixel: 50 degrees to the right.
    Drag(kRightStick, kRightStick + Vec2(100, 0), 5);
    EXPECT_NEAR(Yaw(), 50, 0.1f);
    EXPECT_NEAR(Pitch(), 0, 0.1f);
    controller->_angularSpeed = 1;
    struct Case {
        float dy;
        float pitch;
    };
    const Case cases[] = {
        {60, -60},  // dragging up looks up
        {-140, 80}, // down from -60: +140
        {-140, 85}, // clamped however far the drag
        {150, -65}, // a new drag starts from the pivot's pitch
        {150, -85},
    };
    for (const Case& c : cases) {
        Drag(kRightStick, kRightStick + Vec2(0, c.dy), 5);
        EXPECT_NEAR(Pitch(), c.pitch, 0.1f) << c.dy;
    }
    EXPECT_NEAR(Yaw(), 50, 0.1f);
    // The yaw has no limit: three more half turns come round past 360.
    for (int i = 0; i < 4; ++i)
        Drag(kRightStick, kRightStick + Vec2(135, 0), 5);
    EXPECT_NEAR(Yaw(), 50 + 4 * 135 - 360, 0.2f);
}

TEST_F(Sticks, ASecondFingerOnAButtonLeavesTheHeldStickAlone) {
    Start();
    Drag(kLeftStick, kLeftStick + Vec2(0, 150), 1, 0, false);
    StepSeconds(0.5f);
    const float before = Position().z;
    Tap(kButton, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(left->IsHeld());
    StepSeconds(0.5f);
    EXPECT_NEAR(Position().z - before, kSpeed * (0.5f + 2 * kFrame), 0.05f);
    // And a second finger on the right stick turns while the first walks.
    Drag(kRightStick, kRightStick + Vec2(40, 0), 4, 1);
    EXPECT_NEAR(Yaw(), 20, 0.1f);
    EXPECT_TRUE(left->IsHeld());
    input.FingerUp(0, kLeftStick + Vec2(0, 150));
    Step();
}

TEST_F(Sticks, TheArrowKeysWalkOnTheLeftStick) {
    Start();
    input.KeyDown(engine::Key::Up);
    StepSeconds(1);
    EXPECT_TRUE(left->IsHeld());
    EXPECT_NEAR(Position().z, kSpeed, 0.15f);
    input.KeyUp(engine::Key::Up);
    Step(2);
    EXPECT_FALSE(left->IsHeld());
    const Vec3 rest = Position();
    Step(10);
    EXPECT_EQ(Position(), rest);
}

TEST_F(Sticks, HidingTheSticksReleasesThemAndAFingerStillDownDoesNothing) {
    Start();
    BlockingTestScreen& shop = engine::SceneObject::Create("shop").Add<BlockingTestScreen>();
    Drag(kLeftStick, kLeftStick + Vec2(0, 150), 1, 0, false);
    Drag(kRightStick, kRightStick + Vec2(10, 0), 1, 1, false);
    ASSERT_TRUE(left->IsHeld());
    ASSERT_TRUE(controller->CanRotate());
    GameEvents::OnUIOpened.Invoke(shop);
    EXPECT_FALSE(controller->InputEnabled());
    EXPECT_TRUE(controller->IsBlockingUIOpened());
    EXPECT_FALSE(sticks->Owner().ActiveSelf());
    EXPECT_FALSE(left->IsHeld());
    // Hiding released the right stick too, which stops the turning though input is off.
    EXPECT_FALSE(controller->CanRotate());
    const Vec3 stopped = Position();
    Step(10);
    GameEvents::OnUIClosed.Invoke(shop);
    EXPECT_TRUE(controller->InputEnabled());
    EXPECT_TRUE(sticks->Owner().ActiveSelf());
    input.FingerMove(0, kLeftStick + Vec2(0, 100));
    Step(10);
    EXPECT_FALSE(left->IsHeld());
    EXPECT_FALSE(left->BackgroundShown());
    EXPECT_EQ(Position(), stopped);
    input.FingerUp(0, kLeftStick);
    input.FingerUp(1, kRightStick);
    Step();
}

TEST_F(Sticks, TheLastSwitchWins) {
    Start();
    BlockingTestScreen& shop = engine::SceneObject::Create("shop").Add<BlockingTestScreen>();
    PlainTestScreen& other = engine::SceneObject::Create("other").Add<PlainTestScreen>();
    auto& done = Drovi::Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes;
    struct Case {
        const char* what;
        std::function<void()> raise;
        bool enabled;
    };
    const Case cases[] = {
        {"a plain screen opens", [&] { GameEvents::OnUIOpened.Invoke(other); }, true},
        {"a hold begins", [] { GameEvents::OnHoldInteractionStart.Invoke(); }, false},
        {"the hold ends before the product-buy tutorial", [] { GameEvents::OnHoldInteractionEnd.Invoke(); }, false},
        {"a blocking screen closes", [&] { GameEvents::OnUIClosed.Invoke(shop); }, true},
        {"a mini-game starts", [] { GameEvents::OnPaymentMinigameStart.Invoke(CustomerPayType::Cash); }, false},
        {"a blocking screen closes during it", [&] { GameEvents::OnUIClosed.Invoke(shop); }, true},
        {"a hold begins", [] { GameEvents::OnHoldInteractionStart.Invoke(); }, false},
        {"the hold ends after the product-buy tutorial",
         [&] {
             done.push_back(3);
             GameEvents::OnHoldInteractionEnd.Invoke();
         },
         true},
        {"a mini-game starts", [] { GameEvents::OnPaymentMinigameStart.Invoke(CustomerPayType::Card); }, false},
        {"the mini-game ends", [] { GameEvents::OnPaymentMinigameEnd.Invoke(); }, true},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_EQ(controller->InputEnabled(), c.enabled) << c.what;
        EXPECT_EQ(sticks->Owner().ActiveSelf(), c.enabled) << c.what;
        Step();
    }
}

TEST_F(Sticks, TurnedOffAtTheTillNothingMovesButTheSwitchesStillWork) {
    Start();
    controller->SetEnabled(false);
    Drag(kLeftStick, kLeftStick + Vec2(0, 150), 1, 0, false);
    StepSeconds(0.5f);
    EXPECT_EQ(Position(), Vec3(0));
    GameEvents::OnPaymentMinigameStart.Invoke(CustomerPayType::Cash);
    EXPECT_FALSE(controller->InputEnabled());
    GameEvents::OnPaymentMinigameEnd.Invoke();
    controller->SetEnabled(true);
    EXPECT_TRUE(controller->InputEnabled());
    input.FingerUp(0, kLeftStick);
    Step();
}
