/*
 * Checks small scene helpers on a stepped application: the frustum test, a wait counted in frames,
 * a component that removes itself and one that sets a director's speed. The helpers act on later
 * frames, so the tests set fields first, then step, then look.
 */
#include "game/framework/utils/animator_callback.h"
#include "game/framework/utils/disable_on_backed.h"
#include "game/framework/utils/frustum_utility.h"
#include "game/framework/utils/timeline_speed.h"
#include "game/framework/utils/wait_for_updates.h"

#include "engine/animation/director.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "support/rig.h"

using namespace engine;

namespace {
class Helpers : public testing_support::Rig {
protected:
    Helpers() {
        SceneObject& eye = SceneObject::Create("eye");
        camera = &eye.Add<Camera>();
        SetScreen({540, 1170});
    }
    Transform& TargetAt(Vec3 p) {
        Transform& t = SceneObject::Create("target").GetTransform();
        t.SetPosition(p);
        return t;
    }
    Camera* camera = nullptr;
};
} // namespace

TEST_F(Helpers, TheFrustumTellsInViewAndWhereTheEdgeMarkerGoes) {
    Vec3 at{0};
    EXPECT_TRUE(FrustumUtility::IsInFrustum(TargetAt({0, 0, 5}), *camera, at));
    // A target straight ahead lands at the centre of the 540 by 1170 screen: 270 and 585.
    EXPECT_NEAR(at.x, 270, 1);
    EXPECT_NEAR(at.y, 585, 1);
    EXPECT_FALSE(FrustumUtility::IsInFrustum(TargetAt({3, 0, -5}), *camera, at));
    // Behind and to the right: the marker sits on the right edge of the screen.
    EXPECT_NEAR(at.x, 540, 2);
    EXPECT_TRUE(FrustumUtility::IsInFrustum(TargetAt({0, 0, 0.1f}), *camera, at)); // at the origin itself
}

TEST_F(Helpers, WaitForUpdatesWaitsForThatManyFramesOfTime) {
    int resumedAt = -1;
    // The reference does not keep the component alive; it turns false once the component is
    // destroyed, which the last check relies on.
    const Ref<DisableOnBacked> host = &SceneObject::Create("host").Add<DisableOnBacked>();
    Step(); // its first frame starts its own removal, one frame later
    // The result goes in by reference, so the variable must outlive the routine.
    auto wait = [](int& frame) -> Routine {
        auto two = WaitForUpdates(2);
        co_await std::move(two);
        frame = static_cast<int>(Application::Get().GetTime().frameCount);
    };
    SceneObject& other = SceneObject::Create("waiter");
    // Serves only as a component to run the routine on, on an object that is not about to remove
    // itself.
    auto& waiter = other.Add<AnimatorCallback>();
    const auto start = app.GetTime().frameCount;
    waiter.StartRoutine(wait(resumedAt));
    // More frames than the wait needs, so the exact comparison below would also catch a late
    // resume.
    Step(5);
    EXPECT_EQ(resumedAt, static_cast<int>(start) + 2);
    EXPECT_FALSE(host); // removed itself
}

TEST_F(Helpers, TimelineSpeedSetsItsRootsSpeedOnItsFirstFrame) {
    struct Case {
        int layer;
        float expected;
    };
    // Only layer 0 takes the 2.5; for 1 and -1 the director must stay at 1.
    for (const Case c : {Case{0, 2.5f}, Case{1, 1.0f}, Case{-1, 1.0f}}) {
        SceneObject& object = SceneObject::Create("intro");
        auto& director = object.Add<Director>();
        auto& speed = object.Add<TimelineSpeed>();
        speed._layer = c.layer;
        speed._speed = 2.5f;
        EXPECT_FLOAT_EQ(director.Speed(), 1.0f) << "not before its first frame";
        Step();
        EXPECT_FLOAT_EQ(director.Speed(), c.expected) << "root " << c.layer;
    }
}
