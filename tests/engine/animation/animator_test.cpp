/*
 * Drives an animator through small controllers built in code and checks the state it reports, the
 * pose it writes to the arm and the callbacks it makes. Each test adds states and transitions
 * first, hands the controller to an animator on the rig's root, then changes parameters and steps
 * the application so that the change takes effect. Clips with constant curves make a blended x
 * position readable as a blend weight. Callback order is recorded in a list shared by the whole
 * file, which the fixture empties before each test.
 */
#include "animation_fixture.h"
#include "engine/animation/animator.h"

using namespace engine;
using testing_support::EventLog;
using testing_support::MoveClip;

namespace {

// Kept at file scope because the behaviours are created inside the controller, where a test holds
// no reference to them.
std::vector<std::string> calls;

/// Notes the callbacks of the state it sits on.
struct Journal : StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
        calls.push_back("enter " + std::string(s.name));
    }
    /// Notes an update once between two other callbacks.
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override {
        const std::string note = "update " + std::string(s.name);
        // Looks back only through the unbroken run of updates at the end of the list. With "enter
        // Open", "update Close" recorded, "update Open" is added once and later repeats of either
        // are dropped, so the list does not depend on the number of frames. An enter or exit ends
        // the run, after which the same update is noted again.
        for (auto it = calls.rbegin(); it != calls.rend() && it->starts_with("update"); ++it) {
            if (*it == note) return;
        }
        calls.push_back(note);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { calls.push_back("exit " + std::string(s.name)); }
};

/// A lid: "Close" holds x at 0, "Open" holds it at 1; triggers move between them with a 0.2 s fade.
std::shared_ptr<AnimatorController> Lid() {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Open").AddTrigger("Close").AddBool("show");
    auto closed = std::make_shared<AnimationClip>("Closed", WrapMode::Loop);
    closed->SetCurve("Arm", ClipProperty::PositionX, Curve::Constant(0)).SetLength(1);
    auto open = std::make_shared<AnimationClip>("Opened", WrapMode::Loop);
    open->SetCurve("Arm", ClipProperty::PositionX, Curve::Constant(1)).SetLength(1);
    c->AddState("Close", closed).AddBehaviour<Journal>();
    c->AddState("Open", open).AddBehaviour<Journal>();
    c->AddTransition("Close", "Open").When("Open").Duration(0.2f);
    c->AddTransition("Open", "Close").When("Close").Duration(0.2f);
    return c;
}

class AnimatorTest : public testing_support::AnimationTest {
protected:
    AnimatorTest() { calls.clear(); }
};

} // namespace

TEST_F(AnimatorTest, TriggerStartsABlendedTransitionAndIsUsedUp) {
    auto& animator = root.Add<Animator>(Lid());
    Step();
    EXPECT_TRUE(animator.IsInState("Close"));
    EXPECT_FLOAT_EQ(ArmX(), 0);

    animator.SetTrigger("Open");
    Step();
    EXPECT_TRUE(animator.IsInTransition());
    // About 0.1 s into a 0.2 s fade from 0 to 1 the arm should be near 0.5; the wide bounds leave
    // room for a frame more or less.
    StepSeconds(0.1f);
    EXPECT_GT(ArmX(), 0.3f);
    EXPECT_LT(ArmX(), 0.8f) << "half way through the fade the poses are blended";
    StepSeconds(0.2f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Open"));
    EXPECT_FLOAT_EQ(ArmX(), 1);
    EXPECT_FALSE(animator.GetBool("Open")) << "the trigger was used";
    StepSeconds(0.5f);
    EXPECT_TRUE(animator.IsInState("Open")) << "no second transition from a used trigger";
}

TEST_F(AnimatorTest, StateCallbacksRunOnEnterUpdateAndExit) {
    auto& animator = root.Add<Animator>(Lid());
    Step();
    animator.SetTrigger("Open");
    StepSeconds(0.5f);
    // The target is entered before the source is exited, and both are updated while the fade
    // lasts. The second "update Open" appears because "exit Close" ended the earlier run of
    // updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter Close", "update Close", "enter Open", "update Close",
                                               "update Open", "exit Close", "update Open"}));
    calls.clear();
    animator.Play("Close");
    // No step lies between the call and this check, so Play must run the callbacks itself, and
    // here the exit comes first because there is no fade.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Open", "enter Close"}));
}

TEST_F(AnimatorTest, BoolConditionsExitTimeAndAnyState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("show").AddTrigger("Joy");
    c->AddState("Hidden");
    c->AddState("Shown", MoveClip("Rise", 1, 1));
    c->AddState("Joy", MoveClip("Hop", 0.5f, 3));
    c->AddTransition("Hidden", "Shown").When("show").Duration(0);
    c->AddTransition("Shown", "Hidden").When("show", ConditionMode::IfNot).Duration(0);
    c->AddAnyStateTransition("Joy").When("Joy").Duration(0);
    // The exit time is in clip lengths, so 1 means the end of the 0.5 s hop. One step and 0.3 s
    // leave the state short of it; another 0.3 s brings it to about 0.62 s and past it.
    c->AddTransition("Joy", "Shown").ExitTime(1).Duration(0);
    auto& animator = root.Add<Animator>(c);

    animator.SetBool("show", true);
    Step();
    EXPECT_TRUE(animator.IsInState("Shown"));
    animator.SetTrigger("Joy");
    Step();
    EXPECT_TRUE(animator.IsInState("Joy"));
    StepSeconds(0.3f);
    EXPECT_TRUE(animator.IsInState("Joy")) << "waits for its exit time";
    StepSeconds(0.3f);
    EXPECT_TRUE(animator.IsInState("Shown"));
    animator.SetBool("show", false);
    Step();
    EXPECT_TRUE(animator.IsInState("Hidden"));
}

TEST_F(AnimatorTest, PlayCrossFadeNormalisedTimeAndCycleOffset) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Offset");
    c->AddState("Idle");
    auto& walk = c->AddState("Walk", MoveClip("Walk", 2, 2, WrapMode::Loop));
    walk.cycleOffsetParameter = "Offset";
    auto& animator = root.Add<Animator>(c);
    animator.SetFloat("Offset", 0.25f);
    animator.Play("Walk");
    StepSeconds(0.5f);
    // Half a second of a 2 s clip is 0.25, and the cycle offset adds 0.25, giving 0.5. The arm
    // moves 2 units per pass, so it stands at 1.
    EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 0.5f, 1e-3f);
    EXPECT_NEAR(ArmX(), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().length, 2.0f);

    animator.CrossFade("Idle", 0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.NextStateInfo()->IsName("Idle"));
    StepSeconds(0.6f);
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Idle"));

    animator.Play("Nowhere"); // a warning, no change
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, BlendTreeWeighsClipsByAParameter) {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Speed");
    auto still = std::make_shared<AnimationClip>("Still", WrapMode::Loop);
    still->SetCurve("Arm", ClipProperty::PositionX, Curve::Constant(0)).SetLength(1);
    auto run = std::make_shared<AnimationClip>("Run", WrapMode::Loop);
    run->SetCurve("Arm", ClipProperty::PositionX, Curve::Constant(4)).SetLength(1);
    c->AddState("Move").Blend("Speed", {{still, 0}, {run, 1}});
    auto& animator = root.Add<Animator>(c);
    // At 0.25 the weights are 0.75 and 0.25, so x = 0.75 * 0 + 0.25 * 4 = 1. A speed of 2 lies
    // beyond the last threshold and holds the running clip at full weight instead of extrapolating
    // to 8.
    for (const auto& [speed, x] : {std::pair{0.0f, 0.0f}, {0.25f, 1.0f}, {1.0f, 4.0f}, {2.0f, 4.0f}}) {
        animator.SetFloat("Speed", speed);
        Step();
        EXPECT_NEAR(ArmX(), x, 1e-4f) << "speed " << speed;
    }
}

TEST_F(AnimatorTest, DisablingResetsToTheDefaultStateAndBonesAreFoundByName) {
    SceneObject& hand = SceneObject::Create("HandL", &arm.GetTransform());
    auto& animator = root.Add<Animator>(Lid());
    EXPECT_EQ(animator.Bone("HandL"), &hand.GetTransform());
    EXPECT_EQ(animator.Bone("Nose"), nullptr);
    animator.Play("Open");
    Step();
    // The animator is in "Open" at this point, so finding "Close" afterwards shows that the switch
    // off and on restarted the state machine.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(animator.IsInState("Close"));
}

TEST_F(AnimatorTest, RotationsBlendTheShortWayRound) {
    auto c = std::make_shared<AnimatorController>();
    auto left = std::make_shared<AnimationClip>("Left", WrapMode::Loop);
    left->SetCurve("Arm", ClipProperty::EulerY, Curve::Constant(350)).SetLength(1);
    auto right = std::make_shared<AnimationClip>("Right", WrapMode::Loop);
    // A quaternion about y stores the sine and cosine of half the angle, so 5 degrees here is a
    // yaw of 10. The other clip uses Euler curves, which makes the fade mix both kinds of rotation
    // curve.
    right->SetCurve("Arm", ClipProperty::RotationY, Curve::Constant(std::sin(glm::radians(5.0f))))
        .SetCurve("Arm", ClipProperty::RotationW, Curve::Constant(std::cos(glm::radians(5.0f))))
        .SetLength(1);
    c->AddState("Left", left);
    c->AddState("Right", right);
    auto& animator = root.Add<Animator>(c);
    Step();
    EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().y, 350.0f, 0.01f);
    animator.CrossFade("Right", 1);
    StepSeconds(0.5f);
    const float yaw = arm.GetTransform().LocalEulerAngles().y;
    // Yaw wraps at 360, so the distance from zero is taken on both sides: 359.5 counts as 0.5.
    EXPECT_LT(std::min(yaw, 360 - yaw), 1.0f) << "half way between 350 and 10 degrees is 0, not 180: " << yaw;
    StepSeconds(0.6f);
    EXPECT_NEAR(arm.GetTransform().LocalEulerAngles().y, 10.0f, 0.01f);
}
