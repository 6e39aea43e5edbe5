/*
 * Plays clips through the plain animation player and checks sampled transforms, events, looping,
 * speed, cross-fades and curves on registered float properties. A test adds clips under a name,
 * starts one by that name and steps time, then compares the arm with the value the linear curve
 * has at that moment. Events are caught by a log component on the same object as the player.
 */
#include "animation_fixture.h"
#include "engine/animation/animated_properties.h"
#include "engine/animation/animation.h"

using namespace engine;
using testing_support::EventLog;
using testing_support::MoveClip;

namespace {

struct Fader : Component {
    float alpha = 1;
};

class ClipTest : public testing_support::AnimationTest {
protected:
    ClipTest() {
        // The fixture is constructed anew for each test, so one run registers this name
        // repeatedly; registration has to accept that.
        AnimatedProperties::RegisterFor<Fader>(
            "Fader.alpha", [](Fader& f, float v) { f.alpha = v; }, [](const Fader& f) { return f.alpha; });
    }
};

} // namespace

TEST_F(ClipTest, OnceClipSamplesFiresEventsAndStopsAtItsEnd) {
    auto clip = std::make_shared<AnimationClip>("Open");
    clip->SetCurve("Arm", ClipProperty::PositionX, Curve::Linear(0, 0, 1, 2));
    clip->SetCurve("Arm", ClipProperty::EulerY, Curve::Linear(0, 0, 1, 90));
    clip->SetCurve("", ClipProperty::ScaleX, Curve::Linear(0, 1, 1, 3));
    clip->AddEvent({.time = 0.5f, .function = "Half"}).AddEvent({.time = 1.0f, .function = "End"});
    auto& log = root.Add<EventLog>();
    auto& player = root.Add<Animation>();
    player.AddClip(clip, "Open");
    EXPECT_FLOAT_EQ(player.State("Open")->Length(), 1.0f);

    ASSERT_TRUE(player.Play("Open"));
    EXPECT_FALSE(player.Play("Missing"));
    StepSeconds(0.5f);
    // Half way along the one-second curves: x is 1 of 2, yaw 45 of 90, and scale 2 on its way from
    // 1 to 3.
    EXPECT_NEAR(ArmX(), 1.0f, 1e-3f);
    EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().y, 45.0f, 0.1f);
    EXPECT_NEAR(root.GetTransform().LocalScale().x, 2.0f, 1e-3f);
    EXPECT_TRUE(player.IsPlaying("Open"));

    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(ArmX(), 2.0f) << "the last pose stays";
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Half", "End"}));
}

TEST_F(ClipTest, LoopingClipFiresItsEventsOncePerPass) {
    auto clip = MoveClip("Walk", 1, 1, WrapMode::Loop);
    // The helper returns a pointer to a const clip. It made the clip as a non-const object, so
    // casting the const away to add an event is well defined.
    std::const_pointer_cast<AnimationClip>(clip)->AddEvent({.time = 0.25f, .function = "Step"});
    auto& log = root.Add<EventLog>();
    auto& player = root.Add<Animation>();
    player.AddClip(clip, "Walk");
    player.Play("Walk");
    StepSeconds(2.5f);
    // Events fall at 0.25, 1.25 and 2.25 s, and the third pass is half done at 2.5 s.
    EXPECT_EQ(log.heard.size(), 3u);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(ClipTest, DefaultClipPlaysAutomaticallyAndSpeedScalesTime) {
    auto& player = root.Add<Animation>();
    player.playAutomatically = false;
    player.SetClip(MoveClip("Idle", 1, 1));
    // Switching the object off and on makes the player decide again whether to start its default
    // clip, this time with a clip set.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(player.IsPlaying());

    player.playAutomatically = true;
    player.State("Idle")->speed = 2;
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(player.IsPlaying("Idle"));
    StepSeconds(0.25f);
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);
}

TEST_F(ClipTest, FloatPropertiesAndTheActiveFlagAreAnimated) {
    auto& fader = arm.Add<Fader>();
    auto clip = std::make_shared<AnimationClip>("FadeOut");
    clip->SetFloatCurve("Arm", "Fader.alpha", Curve::Linear(0, 1, 1, 0));
    // Two keys at 0.9 make a hard step from 1 to 0, so the flag holds at 0.5 s and has dropped by
    // 1.1 s.
    clip->SetCurve("Arm", ClipProperty::Active, Curve({{0, 1}, {0.9f, 1}, {0.9f, 0}}));
    auto& player = root.Add<Animation>();
    player.AddClip(clip, "FadeOut");
    player.Play("FadeOut");
    StepSeconds(0.5f);
    EXPECT_NEAR(fader.alpha, 0.5f, 1e-3f);
    EXPECT_TRUE(arm.ActiveSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(arm.ActiveSelf());
}

TEST_F(ClipTest, CrossFadeBlendsTwoClipsWithoutAJump) {
    auto& player = root.Add<Animation>();
    player.AddClip(MoveClip("Left", 1, 0, WrapMode::Loop), "Left");
    player.AddClip(MoveClip("Right", 1, 10, WrapMode::ClampForever), "Right");
    player.Play("Left");
    Step();
    player.CrossFade("Right", 0.5f);
    float last = ArmX();
    float biggest = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        biggest = std::max(biggest, ArmX() - last);
        last = ArmX();
    }
    EXPECT_FALSE(player.IsPlaying("Left"));
    EXPECT_TRUE(player.IsPlaying("Right"));
    EXPECT_NEAR(ArmX(), 5.0f, 0.1f);
    // The right clip alone moves 10 units per second, about 0.17 a frame. A linear fade makes x =
    // 20t², whose steepest frame is about 0.33, so the limit passes a smooth blend and catches a
    // sudden switch.
    EXPECT_LT(biggest, 0.5f) << "no frame jumps";
}

TEST_F(ClipTest, ClipsFindChildrenMadeAfterTheyWereAdded) {
    SceneObject& box = SceneObject::Create("Box");
    auto& player = box.Add<Animation>();
    player.AddClip(MoveClip("Drop", 1, 1), "Drop");
    // Created after AddClip but before Play, so the path "Arm" cannot be resolved for good when
    // the clip is added.
    SceneObject& lid = SceneObject::Create("Arm", &box.GetTransform());
    player.Play("Drop");
    StepSeconds(0.5f);
    EXPECT_NEAR(lid.GetTransform().LocalPosition().x, 0.5f, 1e-3f);
}
