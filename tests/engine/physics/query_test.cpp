/*
 * Checks the physics world's ray and overlap queries against scenes small enough to work out by
 * hand. The tests place colliders, query the world directly and compare owner names, distances or
 * body references with the geometry. Layer masks and the trigger mode are varied to show that each
 * filters on its own. Only the comparison with trigger events steps the application, since enter
 * notes arrive while frames run.
 */
#include "physics_fixture.h"

#include <algorithm>

using namespace engine;
using physics_testing::PhysicsTest;

namespace {

// Sorting keeps the comparisons independent of the order in which a query returns its hits.
// Duplicates stay in, so a collider reported twice makes a test fail.
std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> names;
    for (const auto& c : colliders)
        names.push_back(c->Owner().Name());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(PhysicsTest, RaysKeepToTheirLayersAndMaySkipTriggers) {
    Box("zone", {0, 0, 2}, {1, 1, 1}, true);
    Box("shelf", {0, 0, 4}, {1, 1, 1}, false, Layers::Interactive);
    Box("wall", {0, 0, 6}, {1, 1, 1});

    // The boxes stand in a row with front faces at z = 1.5, 3.5 and 5.5, so the name returned
    // shows which nearer ones were filtered out.
    const auto nearest = [&](std::uint32_t mask, QueryTriggers triggers) {
        const auto hit = world.Raycast({0, 0, 0}, Forward, 100, mask, triggers);
        return hit ? hit->collider->Owner().Name() : std::string("none");
    };
    EXPECT_EQ(nearest(Layers::All, QueryTriggers::Collide), "zone");
    EXPECT_EQ(nearest(Layers::All, QueryTriggers::Ignore), "shelf");
    EXPECT_EQ(nearest(Layers::Bit(Layers::Interactive), QueryTriggers::Collide), "shelf");
    EXPECT_EQ(nearest(Layers::Bit(Layers::Default), QueryTriggers::Ignore), "wall");
    EXPECT_EQ(nearest(Layers::Bit(Layers::RenderTop), QueryTriggers::Collide), "none");

    // The direction has length 3, yet the distance must be in world units: 4 - 0.5 = 3.5, not a
    // third of that.
    const auto hit = world.Raycast({0, 0, 0}, Forward * 3.0f, 100, Layers::All, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 3.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    // A reach of 3.4 ends 0.1 short of the shelf's face, and the zone in front is ignored.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, Forward, 3.4f, Layers::All, QueryTriggers::Ignore));

    std::vector<RaycastHit> all;
    world.RaycastAll({0, 0, 0}, Forward, 100, all);
    // With mask and trigger mode left at their defaults the zone counts too, and hits run from
    // near to far.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->Owner().Name(), "zone");
    EXPECT_EQ(all[2].collider->Owner().Name(), "wall");
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderDoesNotSeeIt) {
    Box("player", {0, 1, 0}, {1, 2, 1});
    Box("wall", {0, 1, 3}, {4, 2, 0.2f});
    // The ray starts at the centre of the player's box, so its way out through the far face must
    // not count as a hit either.
    const auto hit = world.Raycast({0, 1, 0}, Forward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Name(), "wall");
}

TEST_F(PhysicsTest, ARayHitOnAChildColliderFindsTheBodyItMovesWith) {
    Floor();
    SceneObject& box = SceneObject::Create("box");
    box.GetTransform().SetPosition({0, 0.25f, 2});
    auto& body = box.Add<Rigidbody>();
    body.SetKinematic(true);
    box.Add<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    SceneObject& item = SceneObject::Create("item", &box.GetTransform());
    item.GetTransform().SetLocalPosition({0, 0.3f, 0});
    item.Add<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});

    const auto top = world.Raycast({0, 2, 2}, -Up, 5);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider->Owner().Name(), "item");
    // The item has no body of its own; the lookup has to climb to its parent.
    EXPECT_EQ(top->AttachedRigidbody().Get(), &body);
    // The item's centre is at 0.25 + 0.3 = 0.55 and its half height is 0.1, which puts its top at
    // 0.65, above the box's own top at 0.5.
    EXPECT_NEAR(top->point.y, 0.65f, 1e-3f);

    // Moving the body's object by its transform carries the child along.
    box.GetTransform().SetPosition({3, 0.25f, 2});
    // The ray at the old spot now reaches the floor, which has no body. No step separates the move
    // from the query, so queries must see transform changes at once.
    EXPECT_FALSE(world.Raycast({0, 2, 2}, -Up, 5, Layers::All)->AttachedRigidbody());
    EXPECT_EQ(world.Raycast({3, 2, 2}, -Up, 5)->collider->Owner().Name(), "item");
}

TEST_F(PhysicsTest, OverlapTestsAgreeWithTheTriggerTheyStandFor) {
    // A destination area and a walker's capsule: the area's box overlap and the walker's capsule
    // overlap must say "inside" exactly when the trigger has reported the walker inside.
    BoxCollider& area = Box("area", {0, 1, 0}, {2, 2, 2}, true);
    area.Owner().GetTransform().SetEulerAngles({0, 30, 0});
    auto& log = area.Owner().Add<physics_testing::TriggerLog>();

    SceneObject& walker = SceneObject::Create("walker");
    auto& capsule = walker.Add<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetTrigger(true);

    // Moving along the area's own right axis takes its 30 degree turn out of the sums: contact
    // ends at half width 1 + radius 0.3 = 1.3, between the cases 1.28 and 1.33.
    const Vec3 right = area.Owner().GetTransform().Right();
    struct Case {
        float along; ///< Distance of the walker's axis from the area's centre along the area's right.
        bool inside;
    };
    for (const Case c : {Case{0, true}, Case{1.2f, true}, Case{1.28f, true}, Case{1.33f, false}, Case{3, false}}) {
        SCOPED_TRACE(c.along);
        walker.GetTransform().SetPosition(right * c.along);
        StepSeconds(0.1f);
        log.Take();
        const bool triggered = [&] {
            // Re-enter from far away to read the trigger's verdict for this spot.
            walker.GetTransform().SetPosition({50, 0, 50});
            // This step lets the exit happen, and the next line discards its note. Without it,
            // going from 1.2 to 1.28 would stay inside and raise no new enter.
            StepSeconds(0.05f);
            log.Take();
            walker.GetTransform().SetPosition(right * c.along);
            StepSeconds(0.05f);
            return log.Take() == std::vector<std::string>{"+walker"};
        }();
        EXPECT_EQ(triggered, c.inside);

        const Transform& t = area.Owner().GetTransform();
        // The query takes half extents, hence half of the area's size.
        const auto inBox = world.OverlapBox(t.Position(), area.Size() * 0.5f, t.Rotation());
        EXPECT_EQ(std::find(inBox.begin(), inBox.end(), Ref<Collider>(capsule)) != inBox.end(), c.inside);

        const Vec3 top = capsule.WorldBounds().Center();
        const auto inCapsule = world.OverlapCapsule(top, top - Up * 1.8f, 0.3f);
        EXPECT_EQ(std::find(inCapsule.begin(), inCapsule.end(), Ref<Collider>(area)) != inCapsule.end(), c.inside);
    }
}

TEST_F(PhysicsTest, OverlapsReportEachColliderOnceAndKeepToTheMask) {
    Floor();
    Box("a", {0, 0.5f, 0}, {1, 1, 1});
    Box("b", {0.8f, 0.5f, 0}, {1, 1, 1}, false, Layers::Interactive);
    Box("zone", {0, 0.5f, 0}, {3, 1, 3}, true);
    Box("far", {5, 0.5f, 0}, {1, 1, 1});

    // The sphere covers x from 0.1 to 0.7, reaching both a (up to 0.5) and b (from 0.3). Its
    // lowest point is y = 0.2, clear of the floor.
    EXPECT_EQ(Names(world.OverlapSphere({0.4f, 0.5f, 0}, 0.3f)), (std::vector<std::string>{"a", "b", "zone"}));
    EXPECT_EQ(Names(world.OverlapSphere({0.4f, 0.5f, 0}, 0.3f, Layers::All, QueryTriggers::Ignore)),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Names(world.OverlapBox({0.4f, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, Quat(1, 0, 0, 0),
                                     Layers::Bit(Layers::Interactive))),
              (std::vector<std::string>{"b"}));
    // This capsule crosses the floor's top at y = 0 but stays within 0.1 of the axis, short of b
    // at x = 0.3.
    EXPECT_EQ(Names(world.OverlapCapsule({0, 0.3f, 0}, {0, -0.3f, 0}, 0.1f, Layers::All, QueryTriggers::Ignore)),
              (std::vector<std::string>{"a", "floor"}));
    EXPECT_TRUE(world.OverlapSphere({0, 5, 0}, 0.5f).empty());
}
