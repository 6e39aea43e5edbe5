/*
 * Checks how the player carries, places, bins and throws boxes, how scripted moves and looks run,
 * and how the hands hide and return. Each test starts an action, steps game time to a point during
 * or after it, and compares the player's state with what the box and the HUD recorded. The step
 * lengths matter: they are picked to fall clearly inside or clearly past a flight, move or delay,
 * so changing one of those durations in the game can call for new steps here.
 */
#include "engine/animation/constraint.h"
#include "engine/scene/layers.h"
#include "game/framework/events/game_events.h"
#include "game/player/hands_controller.h"
#include "player_rig.h"

#include <glm/geometric.hpp>

using engine::Vec2;
using engine::Vec3;
using player_test::PlayerRig;
using player_test::TestBox;

namespace {

class PlayerBody : public PlayerRig {
protected:
    /// Past the first second of game time, in which no throw is allowed.
    void StartAfterDelay() {
        // Start() itself runs only three frames, so the full second after it is what carries the
        // clock past the limit.
        Start();
        StepSeconds(1);
    }
    // Makes a target for flights and looks; it does not move the player.
    engine::Transform& Place(Vec3 at) {
        auto& place = engine::SceneObject::Create("place");
        place.GetTransform().SetPosition(at);
        return place.GetTransform();
    }
    // Goes through the event, which reports nothing back, so tests read box.thrown to see whether
    // the throw was accepted.
    static void Throw() { GameEvents::OnThrowButtonClicked.Invoke(); }
};

} // namespace

// Taking has two stages: the parent, layer and throw button change within the call, while opening
// waits for the flight to end.
TEST_F(PlayerBody, TakingABoxCarriesItOnTopAndOpensItWhenItArrives) {
    StartAfterDelay();
    TestBox& box = MakeBox({1, 0, 1});
    ASSERT_TRUE(player->TakeContainer(box));
    EXPECT_TRUE(player->HasContainer());
    EXPECT_EQ(player->CurrentContainer(), &box);
    EXPECT_EQ(box.GetTransform().Parent(), player->_hands);
    EXPECT_EQ(box.Owner().Layer(), engine::Layers::RenderTop);
    EXPECT_EQ(hud->throwButton, std::vector<bool>{true});
    EXPECT_TRUE(player->IsContainerInFlight());
    // A second box is refused while one is carried.
    TestBox& other = MakeBox({-1, 0, 1});
    EXPECT_FALSE(player->TakeContainer(other));
    StepSeconds(0.4f);
    EXPECT_EQ(box.opened, 1);
    EXPECT_FALSE(player->IsContainerInFlight());
    // The box tracks the hands' current position, so it must end on them and not where they were
    // when the flight began.
    EXPECT_NEAR(glm::length(box.GetTransform().Position() - player->_hands->Position()), 0, 1e-4f);
    EXPECT_TRUE(player->ContainerHasItems());
}

TEST_F(PlayerBody, WhileABoxFliesFurtherBoxActionsAreRefused) {
    StartAfterDelay();
    TestBox& box = MakeBox({1, 0, 1});
    engine::Transform& place = Place({2, 0, 0});
    engine::Transform& bin = Place({-2, 0, 0});
    player->TakeContainer(box);
    // On its way to the hands.
    EXPECT_FALSE(player->PlaceBackTo(place, nullptr));
    EXPECT_FALSE(player->DropContainer(bin));
    Throw();
    EXPECT_EQ(box.thrown, 0);
    StepSeconds(0.4f);
    // On its way back to a place: still carried, but nothing else may happen to it.
    int landed = 0;
    // The accepted and the refused call share one counter, so a final count of 1 also proves that
    // the refused callback was dropped.
    ASSERT_TRUE(player->PlaceBackTo(place, [&] { ++landed; }));
    EXPECT_TRUE(player->HasContainer());
    EXPECT_EQ(player->Flight(), Player::BoxFlight::ToPlace);
    EXPECT_FALSE(player->PlaceBackTo(place, [&] { ++landed; }));
    EXPECT_FALSE(player->DropContainer(bin));
    Throw();
    EXPECT_EQ(box.thrown, 0);
    StepSeconds(0.4f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(player->HasContainer());
    EXPECT_EQ(box.Owner().Layer(), engine::Layers::Interactive);
    EXPECT_EQ(box.zone->Layer(), engine::Layers::Default);
    // One entry for the take and one for the release: the refused actions in between asked the HUD
    // for nothing.
    EXPECT_EQ(hud->throwButton, (std::vector<bool>{true, false}));
}

TEST_F(PlayerBody, ABinnedBoxShrinksCountsAsCarriedUntilItLandsAndIsThenGone) {
    StartAfterDelay();
    TestBox& box = MakeBox({1, 0, 1});
    // Turns false once the box is destroyed; the plain reference must not be touched after that.
    engine::Ref<TestBox> alive = &box;
    player->TakeContainer(box);
    StepSeconds(0.4f);
    ASSERT_TRUE(player->DropContainer(Place({-2, 0, 0})));
    // Unlike a box put back on a place, which ends on the Interactive layer, a binned one leaves
    // the interactive layer as soon as it is dropped.
    EXPECT_EQ(box.Owner().Layer(), engine::Layers::Default);
    EXPECT_EQ(player->Flight(), Player::BoxFlight::ToBin);
    // Still in flight at 0.2 s and gone by 0.45 s, so the landing has to fall between the two
    // checks.
    StepSeconds(0.2f);
    EXPECT_TRUE(player->HasContainer());
    StepSeconds(0.25f);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(player->HasContainer());
    EXPECT_EQ(player->CurrentContainer(), nullptr);
}

TEST_F(PlayerBody, TheThrowNeedsABoxAClearWayAndTheDelay) {
    // In the first second of game time nothing is thrown.
    Start();
    TestBox& box = MakeBox({1, 0, 1});
    player->TakeContainer(box);
    StepSeconds(0.4f);
    // About 0.4 s into the game, so the delay alone refuses this throw; the next 0.7 s brings the
    // clock to about 1.1 s and leaves the wall as the one obstacle.
    Throw();
    EXPECT_EQ(box.thrown, 0);
    StepSeconds(0.7f);
    // A wall closer than a metre ahead blocks it.
    body->GetTransform().SetPosition({0, 0, 2.5f});
    Throw();
    EXPECT_EQ(box.thrown, 0);
    EXPECT_EQ(hud->throwButton, std::vector<bool>{true});
    body->GetTransform().SetPosition({0, 0, 0});
    Throw();
    EXPECT_EQ(box.thrown, 1);
    // The player must let go before it calls Throw(), so the box already finds the hands empty.
    EXPECT_FALSE(box.carriedWhenThrown);
    EXPECT_FALSE(player->HasContainer());
    EXPECT_EQ(box.Owner().Layer(), engine::Layers::Interactive);
    EXPECT_EQ(hud->throwButton, (std::vector<bool>{true, false}));
    // A fresh box can be thrown at once after taking it, but only a second after the last throw.
    TestBox& next = MakeBox({1, 0, 1});
    player->TakeContainer(next);
    StepSeconds(0.4f);
    // 0.4 s since the last throw: the box has arrived, but the delay still holds. Another 0.7 s
    // makes 1.1 s and frees it.
    EXPECT_TRUE(player->IsTakeThrowDelay());
    Throw();
    EXPECT_EQ(next.thrown, 0);
    StepSeconds(0.7f);
    Throw();
    EXPECT_EQ(next.thrown, 1);
}

TEST_F(PlayerBody, AnEmptiedBoxIsDestroyedAndTheThrowButtonHidden) {
    StartAfterDelay();
    TestBox& box = MakeBox({1, 0, 1});
    engine::Ref<TestBox> alive = &box;
    player->TakeContainer(box);
    StepSeconds(0.4f);
    // The box starts with two items, so this leaves one and must not destroy it; the second take
    // empties it and raises the unloaded event.
    box.TakeItem();
    EXPECT_TRUE(alive);
    box.TakeItem();
    // Gives the destruction a frame to take effect before the Ref is checked.
    Step();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(player->HasContainer());
    EXPECT_EQ(hud->throwButton, (std::vector<bool>{true, false}));
}

TEST_F(PlayerBody, MovingToAPointArrivesAndFacesTheDirection) {
    Start();
    int arrived = 0;
    int ignored = 0;
    player->MoveAndRotateTo({1, 0, 2}, {1, 0, 0}, 0.5f, [&] { ++arrived; });
    // Asked for while the first move runs, so it is dropped along with its callback; had it run, x
    // would head for -3.
    player->MoveAndRotateTo({-3, 0, 0}, {0, 0, -1}, 0.1f, [&] { ++ignored; });
    StepSeconds(0.25f);
    EXPECT_GT(Position().x, 0.3f);
    EXPECT_LT(Position().x, 0.8f);
    EXPECT_EQ(arrived, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(ignored, 0);
    // Compared exactly: the move has to finish on the target itself, not merely near it.
    EXPECT_EQ(Position(), Vec3(1, 0, 2));
    EXPECT_NEAR(glm::dot(body->GetTransform().Forward(), Vec3(1, 0, 0)), 1, 1e-5f);
    // Once it has ended, the next move runs.
    player->MoveAndRotateTo({0, 0, 0}, {0, 0, 1}, 0.1f, [&] { ++arrived; });
    StepSeconds(0.2f);
    EXPECT_EQ(arrived, 2);
}

TEST_F(PlayerBody, LookAtTurnsInPlaceLevelsTheCameraAndPausesTheSticks) {
    Start();
    player->CameraPlace->SetLocalEulerAngles({-40, 0, 0});
    // Five metres up as well as three to the side: the body must turn to a level (-1, 0, 0),
    // ignoring the height.
    engine::Transform& target = Place({-3, 5, 0});
    player->LookAt(target);
    // A few frames in, the look is still running and the sticks must be off; the 0.6 s that follow
    // outlast it and they return by themselves.
    Step(5);
    EXPECT_FALSE(controller->InputEnabled());
    EXPECT_FALSE(sticks->Owner().ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_TRUE(controller->InputEnabled());
    EXPECT_NEAR(Position().x, 0, 1e-5f);
    EXPECT_NEAR(glm::dot(body->GetTransform().Forward(), Vec3(-1, 0, 0)), 1, 1e-4f);
    EXPECT_NEAR(Pitch(), Player::LOOK_AT_PITCH, 0.01f);
}

TEST_F(PlayerBody, LookAtDuringAnotherMoveStillLevelsTheCameraButDoesNotTurn) {
    Start();
    player->MoveAndRotateTo({0, 0, 1}, {0, 0, 1}, 0.5f, nullptr);
    // The running move owns the body's heading, so the look may change nothing but the camera's
    // pitch.
    player->LookAt(Place({-3, 0, 0}));
    StepSeconds(0.7f);
    EXPECT_NEAR(glm::dot(body->GetTransform().Forward(), Vec3(0, 0, 1)), 1, 1e-4f);
    EXPECT_NEAR(Pitch(), Player::LOOK_AT_PITCH, 0.01f);
}

TEST_F(PlayerBody, TheHandsHideWithTheirConstraintsOffAndComeBack) {
    auto& hands = body->Add<HandsController>();
    auto& rig = engine::SceneObject::Create("rig", player->Camera);
    rig.GetTransform().SetLocalPosition({0, -0.5f, 0.5f});
    // A sibling of the rig under the camera, so the local positions of the two can be compared
    // directly.
    auto& hidden = engine::SceneObject::Create("hidden", player->Camera);
    hidden.GetTransform().SetLocalPosition({0, -1.5f, 0.5f});
    auto& follow = engine::SceneObject::Create("finger", &rig.GetTransform()).Add<engine::PositionConstraint>();
    hands._hands = &rig.GetTransform();
    hands._hiddenPose = &hidden.GetTransform();
    Start();
    hands.HideHands();
    EXPECT_FALSE(follow.Active());
    StepSeconds(0.4f);
    EXPECT_EQ(rig.GetTransform().LocalPosition(), Vec3(0, -1.5f, 0.5f));
    EXPECT_EQ(hud->throwButton, std::vector<bool>{false});
    hands.ShowHands();
    StepSeconds(0.2f);
    // Halfway back the constraint must still be off; it comes on again only once the hands have
    // reached their old pose.
    EXPECT_FALSE(follow.Active());
    StepSeconds(0.2f);
    EXPECT_EQ(rig.GetTransform().LocalPosition(), Vec3(0, -0.5f, 0.5f));
    EXPECT_TRUE(follow.Active());
    // Without a box the throw button is not asked for.
    EXPECT_EQ(hud->throwButton, std::vector<bool>{false});
}
