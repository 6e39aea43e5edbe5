#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/floor/hold_interactor.h"
#include "game/floor/i_tapable.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/input_service.h"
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

struct HoldProbe final : engine::Component, IHoldable {
    int holds = 0;
    void HoldInteract() override { ++holds; }
};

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

// A finger that goes down on the walking stick and pushes it walks, whatever the picture shows
// under it: a shelf drawn behind the stick takes no hold and the sticks stay on. One kept still
// there holds the shelf; on the turning half the shelf takes the hold at once. Each hold freezes
// the sticks, as every hold on a shelf does.
TEST_F(Sticks, APushOnTheWalkingStickHoldsNothingDrawnUnderIt) {
    engine::SceneObject::Create("input").Add<InputService>();
    engine::SceneObject& eye = player->Camera->Owner();
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
    engine::SceneObject::Create("interactors")
        .Add<HoldInteractor>()
        .Configure(engine::Layers::Bit(engine::Layers::Interactive), 5);
    // A shelf two metres ahead, wide and tall enough to fill the lower half of the picture.
    auto& shelf = engine::SceneObject::Create("shelf");
    shelf.SetLayer(engine::Layers::Interactive);
    shelf.GetTransform().SetPosition({0, 1.2f, 2});
    shelf.Add<engine::BoxCollider>().SetSize({6, 2.4f, 0.2f});
    HoldProbe& probe = shelf.Add<HoldProbe>();
    Start();

    Drag(kLeftStick, kLeftStick + Vec2(0, 150), 1, 0, false);
    StepSeconds(0.3f);
    EXPECT_EQ(probe.holds, 0);
    EXPECT_TRUE(controller->InputEnabled());
    EXPECT_TRUE(left->IsHeld());
    EXPECT_GT(Position().z, 0.3f) << "it walks";
    input.FingerUp(0, kLeftStick + Vec2(0, 150));
    Step(2);

    struct Still {
        Vec2 at;
        float seconds;
        bool holds;
    };
    for (const Still& still :
         {Still{kLeftStick, HoldInteractor::STILL_ON_THE_STICK / 2, false},
          Still{kLeftStick, HoldInteractor::STILL_ON_THE_STICK + 0.1f, true}, Still{kRightStick, kFrame, true}}) {
        SCOPED_TRACE(::testing::Message() << "at " << still.at.x << " for " << still.seconds << " s");
        probe.holds = 0;
        input.FingerDown(0, still.at);
        StepSeconds(still.seconds);
        EXPECT_EQ(probe.holds > 0, still.holds);
        EXPECT_EQ(controller->InputEnabled(), !still.holds);
        input.FingerUp(0, still.at);
        Step(2);
        controller->SetActiveJoystickInput(true); // a hold ended before the product-buy tutorial leaves them off
        Step();
    }
}

// The sticks hidden mid-turn cannot hear the finger lift, so hiding them ends the turn: one kept
// on would hold the body to its old heading after the sticks come back, against the game's own
// turns (the till's walk, a stocked unit's stand point) until the right stick is touched again.
TEST_F(Sticks, ATurnCutShortByHidingTheSticksDoesNotPullTheBodyBackAfterwards) {
    Start();
    BlockingTestScreen& shop = engine::SceneObject::Create("shop").Add<BlockingTestScreen>();
    Drag(kRightStick, kRightStick + Vec2(40, 0), 4, 1, false); // turning 20 degrees, finger still down
    ASSERT_NEAR(Yaw(), 20, 0.1f);
    GameEvents::OnUIOpened.Invoke(shop);
    input.FingerUp(1, kRightStick + Vec2(40, 0)); // lifted while the sticks are hidden
    Step(2);
    GameEvents::OnUIClosed.Invoke(shop);
    Step(2);
    player->MoveAndRotateTo(Position(), {1, 0, 0}, 0.5f, nullptr); // the game turns the player to +x
    StepSeconds(1.5f);
    EXPECT_NEAR(Yaw(), 90, 0.5f);
}
