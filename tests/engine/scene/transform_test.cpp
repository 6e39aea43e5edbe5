/*
 * Checks how transforms combine along a parent chain, how reparenting treats world and local
 * places, and how a parent's move shows in its child's version. Positions are compared within
 * 1e-4, as rotations leave rounding errors.
 */
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class Transforms : public testing_support::EngineTest {};
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST_F(Transforms, ChildrenFollowTheirParent) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 1});
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    // A yaw of 90 degrees turns the child's offset from +z to +x: (1, 0, 0) + (1, 0, 0) = (2, 0,
    // 0).
    ExpectNear(child.GetTransform().Position(), {2, 0, 0});
    ExpectNear(child.GetTransform().Forward(), Right);
    ExpectNear(parent.GetTransform().InverseTransformPoint({2, 0, 0}), {0, 0, 1});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlaceUnlessAsked) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    a.GetTransform().SetPosition({5, 0, 0});
    b.GetTransform().SetPosition({1, 2, 3});
    b.GetTransform().SetParent(&a.GetTransform());
    ExpectNear(b.GetTransform().Position(), {1, 2, 3});
    // The world place is kept, so the local one is recomputed: 1 - 5 = -4 along x.
    ExpectNear(b.GetTransform().LocalPosition(), {-4, 2, 3});
    SceneObject& c = SceneObject::Create("c");
    c.GetTransform().SetLocalPosition({1, 0, 0});
    c.GetTransform().SetParent(&a.GetTransform(), false);
    // With false the local place is kept instead, so the object jumps to 5 + 1 = 6.
    ExpectNear(c.GetTransform().Position(), {6, 0, 0});
    EXPECT_EQ(c.GetTransform().SiblingIndex(), 1);
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(a.GetTransform().Child(0).Owner().Name(), "c");
    EXPECT_EQ(a.GetTransform().Find("b"), &b.GetTransform());
}

TEST_F(Transforms, VersionChangesWhenAParentMoves) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b", &a.GetTransform());
    const auto before = b.GetTransform().Version();
    a.GetTransform().Translate({0, 1, 0});
    // Only the parent was touched, yet anything cached against the child's version must be seen as
    // stale.
    EXPECT_NE(b.GetTransform().Version(), before);
}
