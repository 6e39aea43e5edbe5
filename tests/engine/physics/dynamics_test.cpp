/*
 * Drops, throws, holds and releases boxes with rigid bodies and checks their motion after a number
 * of steps. Setters and forces are applied between steps, and the results are read from the
 * transform or the body afterwards. A resting box is expected at half its edge length above the
 * floor, which is where the heights in the checks come from.
 */
#include "physics_fixture.h"

using namespace engine;
using physics_testing::PhysicsTest;

namespace {

SceneObject& DynamicBox(const std::string& name, Vec3 position, float edge) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetPosition(position);
    o.Add<Rigidbody>();
    o.Add<BoxCollider>().SetSize(Vec3(edge));
    return o;
}

} // namespace

TEST_F(PhysicsTest, ABoxFallsOntoTheFloorAndRests) {
    Floor();
    // Built as a template may build it: the collider first, as a trigger, made solid afterwards.
    SceneObject& box = SceneObject::Create("box");
    box.GetTransform().SetPosition({0, 2, 0});
    auto& collider = box.Add<BoxCollider>();
    collider.SetSize(Vec3(0.4f));
    collider.SetTrigger(true);
    auto& body = box.Add<Rigidbody>();
    collider.SetTrigger(false);
    // Looks at the box in mid-air first: it must already be falling, although its collider was
    // still a trigger when the body was added.
    StepSeconds(0.3f);
    EXPECT_LT(box.GetTransform().Position().y, 1.8f);
    EXPECT_LT(body.Velocity().y, -1.0f);

    StepSeconds(4);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.2f, 0.02f);
    EXPECT_TRUE(body.IsSleeping());
    const std::uint64_t version = box.GetTransform().Version();
    Step(10);
    EXPECT_EQ(box.GetTransform().Version(), version); // a body at rest leaves its transform alone
}

TEST_F(PhysicsTest, AThrownBoxBouncesOffAThinWallAndStaysInTheRoom) {
    Floor();
    Box("wall", {0, 2, 2}, {6, 4, 0.1f});
    // The weaker throw checks the bounce, the stronger one that a fast body is not carried past a
    // wall 0.1 m thick between two steps.
    for (const float impulse : {7.0f, 30.0f}) {
        SCOPED_TRACE(impulse);
        SceneObject& box = DynamicBox("box", {0, 1, 0}, 0.3f);
        auto& body = *box.Get<Rigidbody>();
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        Step();
        body.AddForce(glm::normalize(Up * 0.3f + Forward) * impulse, ForceMode::Impulse);
        float furthest = 0;
        bool cameBack = false;
        for (int i = 0; i < 240; ++i) {
            Step();
            const float z = box.GetTransform().Position().z;
            furthest = std::max(furthest, z);
            // Stays true once set. The wall's near face is at 1.95 and the box reaches 0.15 from
            // its centre, so it turns back near 1.8; asking for more than 1.5 first rules out a
            // box that never got to the wall.
            cameBack = cameBack || (furthest > 1.5f && body.Velocity().z < 0);
        }
        EXPECT_LT(furthest, 2.0f); // never through the wall, even at speed
        EXPECT_TRUE(cameBack);
        EXPECT_NEAR(box.GetTransform().Position().y, 0.15f, 0.02f);
        EXPECT_EQ(box.GetTransform().Rotation(), Quat(1, 0, 0, 0)); // rotation frozen
        // The next box starts from the same spot, so this one has to be gone by then.
        DestroyImmediate(box);
    }
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformUntilReleased) {
    Floor();
    SceneObject& box = DynamicBox("box", {0, 1, 0}, 0.4f);
    auto& body = *box.Get<Rigidbody>();
    body.SetKinematic(true);
    StepSeconds(0.5f);
    // Gravity has had half a second to act, so an unchanged height shows that it does not move a
    // kinematic body.
    EXPECT_FLOAT_EQ(box.GetTransform().Position().y, 1.0f);

    box.GetTransform().SetPosition({1, 1.5f, 0});
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(box.GetTransform().Position().x, 1.0f);

    body.SetKinematic(false);
    body.AddForce({2, 0, 0}, ForceMode::VelocityChange);
    StepSeconds(2);
    // Released at x = 1 and y = 1.5, the box has to travel on by at least half a metre and come
    // down to rest at 0.4 / 2 = 0.2.
    EXPECT_GT(box.GetTransform().Position().x, 1.5f);
    EXPECT_NEAR(box.GetTransform().Position().y, 0.2f, 0.02f);
}

TEST_F(PhysicsTest, ABodyWithoutGravityDrifts) {
    // There is no floor in this test, so nothing but the switched-off gravity keeps the box at its
    // height.
    SceneObject& box = DynamicBox("box", {0, 1, 0}, 0.4f);
    auto& body = *box.Get<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    StepSeconds(1);
    // 1 m/s for one second gives 1 m, and the tolerance leaves room for only a slight slowing
    // down.
    EXPECT_NEAR(box.GetTransform().Position().x, 1.0f, 0.05f);
    EXPECT_NEAR(box.GetTransform().Position().y, 1.0f, 1e-4f);
}
