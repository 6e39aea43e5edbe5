/*
 * Steps the application frame by frame and checks when tweens start, what they report, and how
 * loops, sequences, stopping and replaying behave; a last test checks the easing functions by
 * themselves. A tween does nothing in the call that creates it, so its ease, loops and callbacks
 * can still be set on the returned object before the first step.
 */
#include "game/framework/tweens/tween_extensions.h"

#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

#include <cmath>

using namespace Drovi::Tweens;
using engine::Vec3;

namespace {

struct Tweened : engine::Component, ITweenable {
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }
};

class Tweens : public testing_support::EngineTest {
protected:
    // Tweens hold lambdas that refer to a test's local variables, so none may live on into the
    // next test.
    ~Tweens() override { TweenExtensions::Reset(); }
    Tweened& target = engine::SceneObject::Create("tweened").Add<Tweened>();
};

} // namespace

TEST_F(Tweens, AValueTweenStartsAFrameLaterAndEndsExactlyOnTheTarget) {
    std::vector<float> values;
    TweenExtensions::TweenTo01(target, 0.25f, [&](float v) { values.push_back(v); })->SetEase(Ease::OutSine);
    EXPECT_TRUE(values.empty());
    Step();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 0.0f);
    Step(30);
    EXPECT_EQ(values.back(), 1.0f);
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i], values[i - 1]);
    // After one frame the progress is kFrame / 0.25, and the sine ease turns it into sin(progress
    // * pi / 2).
    EXPECT_NEAR(values[1], std::sin(kFrame / 0.25f * 3.14159265f / 2), 1e-4);
}

TEST_F(Tweens, ACallbackTweenCallsOneFrameAfterCreation) {
    int calls = 0;
    TweenExtensions::TweenCallback(target, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, LoopsCallStartOnceWhenRestartingAndEveryLoopWhenIncrementing) {
    int starts = 0;
    int completes = 0;
    // No update function is given; the loops and the other callbacks must work without one.
    TweenExtensions::TweenTo01(target, 0.1f, nullptr)
        ->SetLoops(3, LoopType::Restart)
        .OnStart([&] { ++starts; })
        .OnComplete([&] { ++completes; });
    Step(60);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);

    int incrementStarts = 0;
    // Each loop goes on from where the last one ended, so three moves by 1 end at 3 and each
    // counts as a start.
    TweenExtensions::TweenMoveBy(target, {1, 0, 0}, 0.1f)->SetLoops(3, LoopType::Increment).OnStart([&] {
        ++incrementStarts;
    });
    Step(60);
    EXPECT_EQ(incrementStarts, 3);
    EXPECT_NEAR(target.GetTransform().Position().x, 3.0f, 1e-4);
}

TEST_F(Tweens, AnEndlessSequenceAlternatesUntilStopped) {
    std::vector<int> order;
    // Records only a change of tween, so the list reads 1, 2, 1, 2 however many frames each takes.
    TweenPtr up = TweenExtensions::TweenTo01(target, 0.8f, [&](float) {
        if (order.empty() || order.back() != 1) order.push_back(1);
    });
    TweenPtr down = TweenExtensions::TweenTo01(target, 0.8f, [&](float) {
        if (order.empty() || order.back() != 2) order.push_back(2);
    });
    // SetLoops returns a reference, so the shared pointer is fetched from it again to stop the
    // sequence later. A loop count of -1 never runs out.
    TweenPtr bob =
        TweenExtensions::TweenSequence(target, {up, down})->SetLoops(-1, LoopType::Restart).shared_from_this();
    // One round takes 0.8 + 0.8 = 1.6 s, so 4 s hold two and a half rounds, about five entries.
    StepSeconds(4.0f);
    EXPECT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 2);
    EXPECT_EQ(order[2], 1);
    bob->Stop();
    const std::size_t stoppedAt = order.size();
    // Longer than a whole round, so a sequence still running would have added an entry.
    StepSeconds(2.0f);
    EXPECT_EQ(order.size(), stoppedAt);
}

TEST_F(Tweens, PlayAfterStopStartsFromTheStartValue) {
    std::vector<float> values;
    TweenPtr tween = TweenExtensions::TweenTo(target, 10, 20, 1.0f, [&](float v) { values.push_back(v); });
    StepSeconds(0.5f);
    tween->Stop();
    // Drops the values up to about 15, so the first one left comes from the replay and must be 10
    // again.
    values.clear();
    tween->Play();
    Step();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 10.0f);
    StepSeconds(1.2f);
    EXPECT_EQ(values.back(), 20.0f);
}

TEST(Easing, FunctionsHitTheirEndsAndOnlySomeOvershoot) {
    for (int i = 0; i < 32; ++i) {
        const auto f = EasingFunction::GetEasingFunction(static_cast<Ease>(i));
        ASSERT_NE(f, nullptr) << i;
        // The arguments are start, end and progress. A thousandth of the span of 3 is 0.003,
        // within the margin of 0.005.
        EXPECT_NEAR(f(2, 5, 0), 2, 5e-3) << i; // the exponential family stops a thousandth short
        EXPECT_NEAR(f(2, 5, 1), 5, 5e-3) << i;
    }
    EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(32)), nullptr);
    EXPECT_LT(EasingFunction::EaseInBack(0, 1, 0.2f), 0.0f);
    EXPECT_NEAR(EasingFunction::EaseInOutSine(0, 1, 0.5f), 0.5f, 1e-6);
    // The slope of the sine ease at its start: the derivative of sin(t * pi / 2) at 0 is pi / 2.
    EXPECT_NEAR(EasingFunction::EaseOutSineD(0, 1, 0), 3.14159265f / 2, 1e-2);
}
