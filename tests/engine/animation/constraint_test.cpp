/*
 * Checks position, parent, look-at and rotation constraints, then timelines played by a director.
 * The constraint tests place the sources, step once and compare the follower's world pose with a
 * value worked out by hand. The director tests step time and read the clip's pose on the arm, and
 * one also watches an activation track and the stop event.
 */
#include "animation_fixture.h"
#include "engine/animation/constraint.h"
#include "engine/animation/director.h"

using namespace engine;
using testing_support::MoveClip;

namespace {

class ConstraintTest : public testing_support::AnimationTest {
protected:
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    SceneObject& follower = SceneObject::Create("Follower");
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

} // namespace

TEST_F(ConstraintTest, PositionFollowsWeightedSourcesWhileActive) {
    a.GetTransform().SetPosition({0, 0, 0});
    b.GetTransform().SetPosition({4, 0, 0});
    auto& c = follower.Add<PositionConstraint>();
    c.AddSource(a, 1);
    c.AddSource(b, 3);
    c.offset = {0, 1, 0};
    Step();
    // Weights are normalised by their sum: (0 * 1 + 4 * 3) / 4 = 3, and the offset then lifts y to
    // 1.
    ExpectNear(follower.GetTransform().Position(), {3, 1, 0});

    c.SetActive(false);
    b.GetTransform().SetPosition({8, 0, 0});
    Step();
    ExpectNear(follower.GetTransform().Position(), {3, 1, 0});
    c.SetActive(true);
    c.weight = 0.5f;
    Step();
    // The sources now average (0 * 1 + 8 * 3) / 4 = 6, and half weight goes midway from the
    // current 3 to that, giving 4.5.
    ExpectNear(follower.GetTransform().Position(), {(3 + 6) * 0.5f, 1, 0});
}

TEST_F(ConstraintTest, ParentCarriesTheObjectAtItsOffset) {
    a.GetTransform().SetPosition({1, 0, 0});
    follower.GetTransform().SetPosition({1, 0, 2});
    auto& c = follower.Add<ParentConstraint>();
    c.AddSource(a);
    // Must run after the source is added and both objects are placed, and before the source moves,
    // since it records their relation as it stands: here 2 units along z.
    c.CaptureOffsets();
    a.GetTransform().SetPositionAndRotation({5, 0, 0}, FromEuler({0, 90, 0}));
    Step();
    // Turning right by 90 degrees takes forward (z) to right (x).
    ExpectNear(follower.GetTransform().Position(), {7, 0, 0});
    EXPECT_NEAR(follower.GetTransform().EulerAngles().y, 90.0f, 0.01f);
}

TEST_F(ConstraintTest, LookAtAndRotationConstraints) {
    a.GetTransform().SetPosition({10, 0, 0});
    auto& look = follower.Add<LookAtConstraint>();
    look.AddSource(a);
    auto& turned = b.Add<RotationConstraint>();
    turned.AddSource(follower);
    turned.offset = {0, 90, 0};
    Step();
    ExpectNear(follower.GetTransform().Forward(), {1, 0, 0});
    // The follower faces x, a yaw of 90, and the offset adds 90, so b ends at 180 and faces back
    // along z. One step has to settle both constraints.
    ExpectNear(b.GetTransform().Forward(), {0, 0, -1});
}

TEST_F(ConstraintTest, TimelinePlaysAtItsSpeedAndActivatesTracks) {
    auto timeline = std::make_shared<Timeline>("Intro");
    timeline->AddTrack(TrackKind::Animation, "")
        .clips.push_back({.start = 0, .duration = 2, .clip = MoveClip("Slide", 2, 2)});
    timeline->AddTrack(TrackKind::Activation, "Arm/Flag").clips.push_back({.start = 1, .duration = 0.5f});
    SceneObject& flag = SceneObject::Create("Flag", &arm.GetTransform());
    auto& director = root.Add<Director>();
    director.playOnAwake = false;
    int stops = 0;
    director.stopped += [&] { ++stops; };
    director.SetTimeline(timeline);
    director.SetSpeed(2);
    director.Play();
    // No step has run yet: Play itself must apply time 0, which lies outside the flag's window
    // from 1 to 1.5.
    EXPECT_FALSE(flag.ActiveSelf());

    StepSeconds(0.25f);
    EXPECT_NEAR(director.Time(), 0.5f, 1e-3f);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);
    // At double speed 0.55 s of stepping is timeline time 1.1, inside the window. The next 0.5 s
    // reaches 2.1, past the end at 2, so the director stops once and the arm keeps its final pose.
    StepSeconds(0.3f);
    EXPECT_TRUE(flag.ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(flag.ActiveSelf());
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_FLOAT_EQ(ArmX(), 2.0f);
}

TEST_F(ConstraintTest, UnscaledPlayersIgnoreTheTimeScale) {
    // With scaled time frozen, the arm can move only if the director advances on unscaled time.
    app.GetTime().timeScale = 0;
    auto& director = root.Add<Director>();
    auto timeline = std::make_shared<Timeline>();
    timeline->AddTrack(TrackKind::Animation, "")
        .clips.push_back({.start = 0, .duration = 1, .clip = MoveClip("Slide", 1, 1)});
    director.unscaledTime = true;
    director.SetTimeline(timeline);
    director.Play();
    StepSeconds(0.5f);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);
}
