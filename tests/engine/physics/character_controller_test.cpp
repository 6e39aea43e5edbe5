/*
 * Moves a character controller against walls, steps, slopes and a carried box, and checks where it
 * ends up. The fixture makes the floor and a capsule whose lowest point is at the object's origin,
 * so a y of 0 means standing on the floor. Walk turns a velocity into one move per frame, each
 * followed by a step.
 */
#include "physics_fixture.h"

using namespace engine;
using physics_testing::PhysicsTest;

namespace {

class Walking : public PhysicsTest {
protected:
    Walking()
        : body(SceneObject::Create("player"))
        , controller(body.Add<CharacterController>()) {
        Floor();
        controller.SetRadius(0.3f);
        controller.SetHeight(1.8f);
        controller.SetCenter({0, 0.9f, 0});
        controller.SetStepOffset(0.3f);
    }

    /// Walks for `seconds` at `velocity` m/s, one move per frame.
    void Walk(Vec3 velocity, float seconds) {
        // The cast drops any part of a frame, so the walk may end slightly short of the time asked
        // for.
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            controller.Move(velocity * kFrame);
            Step();
        }
    }

    Vec3 Position() const { return body.GetTransform().Position(); }

    // Has to stay declared before controller, whose initializer adds the component to this object.
    SceneObject& body;
    CharacterController& controller;
};

} // namespace

TEST_F(Walking, SlidesAlongAWallAndStaysOnTheFloor) {
    Box("wall", {0, 1, 2}, {10, 2, 0.2f});
    // Diagonally into the wall: the forward part is stopped, the sideways part goes on.
    Walk(glm::normalize(Vec3(1, 0, 1)) * 2.0f, 3);
    // The wall's centre is at 2, half its thickness is 0.1 and the capsule's radius is 0.3, so the
    // walker stops at 1.6.
    EXPECT_NEAR(Position().z, 2 - 0.1f - 0.3f, 0.03f);
    EXPECT_GT(Position().x, 2.5f);
    EXPECT_NEAR(Position().y, 0, 0.03f);
    EXPECT_TRUE(controller.IsGrounded());
    EXPECT_TRUE(controller.LastCollisionFlags() & CollisionFlags::Sides);

    // Pressing straight into it moves nothing.
    const Vec3 before = Position();
    Walk({0, 0, 2}, 0.5f);
    EXPECT_NEAR(glm::distance(Position(), before), 0, 0.01f);
}

TEST_F(Walking, NeverSinksIntoTheFloor) {
    // Asks for 2.5 m of downward travel in all, which the floor has to take up.
    Walk({0, -5, 0}, 0.5f);
    EXPECT_NEAR(Position().y, 0, 0.03f);
    EXPECT_GE(Position().y, -1e-3f);
    EXPECT_TRUE(controller.IsGrounded());
    Walk({1, -1, 0}, 1);
    EXPECT_NEAR(Position().y, 0, 0.03f);
    EXPECT_NEAR(Position().x, 1, 0.05f);
}

TEST_F(Walking, ClimbsALowStepButNotATallOne) {
    // The step's top, at 0.2 m, is below the step offset of 0.3; the block's top, at 1 m, is above
    // it.
    Box("step", {0, 0.1f, 2}, {2, 0.2f, 2});
    Box("block", {4, 0.5f, 2}, {2, 1, 2});
    Walk({0, -1, 1.5f}, 2);
    EXPECT_NEAR(Position().y, 0.2f, 0.03f);
    EXPECT_GT(Position().z, 1.5f);

    body.GetTransform().SetPosition({4, 0, -1});
    Walk({0, -1, 1.5f}, 2);
    EXPECT_NEAR(Position().z, 1 - 0.3f, 0.05f);
    EXPECT_NEAR(Position().y, 0, 0.03f);
}

TEST_F(Walking, ItsOwnCarriedBoxDoesNotBlockIt) {
    SceneObject& hands = SceneObject::Create("hands", &body.GetTransform());
    // The box then reaches from 0.3 to 0.7 m in front of the walker, right where the capsule ends,
    // so it would stop every move if it counted as an obstacle.
    hands.GetTransform().SetLocalPosition({0, 1, 0.5f});
    SceneObject& box = SceneObject::Create("box", &hands.GetTransform());
    box.Add<Rigidbody>().SetKinematic(true);
    box.Add<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    Walk({0, 0, 1}, 1);
    EXPECT_NEAR(Position().z, 1, 0.05f);
}

TEST_F(Walking, WalksUpGentleSlopesButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{20, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        // A long plank tilted about x, rising towards +z, its lower end sunk under the floor.
        BoxCollider& ramp = Box("ramp", {0, 0, 3}, {3, 0.2f, 8});
        ramp.Owner().GetTransform().SetEulerAngles({-c.degrees, 0, 0});
        body.GetTransform().SetPosition({0, 0, -1});
        Walk({0, -0.5f, 1.2f}, 5);
        EXPECT_EQ(Position().y > 0.5f, c.climbs) << Position().y;
        EXPECT_LT(Position().z, 3.5f + 2.5f);
        // Removed at once, so that the steep ramp is not tried with the gentle one still in place.
        DestroyImmediate(ramp.Owner());
    }
}
