/*
 * Puts an animator in mid-transition, a clip player, a position constraint and a timeline director
 * into one scene and checks that stepping them allocates nothing. The same looping walk clip feeds
 * the animator, the player and the director, so one asset is sampled through three routes. The
 * scene is stepped until the transition is under way, and only then is the allocation counter
 * armed, which keeps set-up and first-use cost out of the count.
 */
#include "animation_fixture.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraint.h"
#include "engine/animation/director.h"
#include "support/allocation_counter.h"

using namespace engine;
using testing_support::AllocationCounter;
using testing_support::MoveClip;

namespace {

/// Counts the steps of a walk, every pass.
struct Steps : Component, AnimationEventReceiver {
    int count = 0;
    void OnAnimationEvent(const AnimationEvent&) override { ++count; }
};

struct Idle : StateBehaviour {
    float seconds = 0;
    // The parameter grows by 0.01 per update, so the blend weights keep changing during the
    // counted frames.
    void OnStateUpdate(Animator& a, const AnimatorStateInfo&) override { a.SetFloat("Blend", seconds += 0.01f); }
};

class AnimationQuietFrame : public testing_support::AnimationTest {};

} // namespace

TEST_F(AnimationQuietFrame, PlayingAnimationsAllocateNothing) {
    auto walk = std::make_shared<AnimationClip>("Walk", WrapMode::Loop);
    walk->SetCurve("Arm", ClipProperty::PositionX, Curve::Linear(0, 0, 1, 1));
    walk->SetCurve("Arm", ClipProperty::EulerY, Curve::Linear(0, 0, 1, 90));
    walk->AddEvent({.time = 0.5f, .function = "Step"});

    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Blend").AddFloat("Offset").AddBool("walk");
    controller->AddState("Idle")
        .Blend("Blend", {{walk, 0}, {MoveClip("Lean", 1, 2, WrapMode::Loop), 1}})
        .AddBehaviour<Idle>();
    controller->AddState("Walk", walk).cycleOffsetParameter = "Offset";
    // Ten seconds outlast the 122 steps taken after the bool is set, so the fade is still running
    // when the count ends.
    controller->AddTransition("Idle", "Walk").When("walk").Duration(10);

    auto& steps = root.Add<Steps>();
    SceneObject& other = SceneObject::Create("Other");
    SceneObject& arm2 = SceneObject::Create("Arm", &other.GetTransform());
    auto& animator = root.Add<Animator>(controller);
    auto& player = other.Add<Animation>();
    player.AddClip(walk, "Walk");
    player.Play("Walk");
    auto& follow = arm2.Add<PositionConstraint>();
    follow.AddSource(arm);
    auto timeline = std::make_shared<Timeline>();
    timeline->AddTrack(TrackKind::Animation, "").clips.push_back({.start = 0, .duration = 100, .clip = walk});
    auto& director = SceneObject::Create("Cut").Add<Director>();
    director.SetTimeline(timeline);

    Step(10);
    animator.SetBool("walk", true);
    Step(2);
    ASSERT_TRUE(animator.IsInTransition());
    AllocationCounter::Arm();
    Step(120);
    const std::size_t allocations = AllocationCounter::Disarm();
    EXPECT_EQ(allocations, 0u);
    // Rules out an empty pass: the walk's event must have reached the receiver repeatedly, counted
    // from the first step.
    EXPECT_GT(steps.count, 1);
}
