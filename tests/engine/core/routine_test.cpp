/*
 * Runs coroutines on a host component and steps the app frame by frame to check when they resume
 * and what ends them. Starting a routine runs it at once up to its first wait, and each later Step
 * carries it on. The routine bodies below write to a log or counter owned by the test, which is
 * how order and frame numbers are observed.
 */
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Host : Component {};

class Routines : public testing_support::EngineTest {
protected:
    Host& host = SceneObject::Create("host").Add<Host>();
    std::vector<std::string> log;
};

// The coroutine keeps references to both arguments, not copies, so the log and the clock must
// outlive the routine.
Routine Waits(std::vector<std::string>& log, const Time& time) {
    log.push_back("start " + std::to_string(time.frameCount));
    co_await NextFrame();
    log.push_back("frame " + std::to_string(time.frameCount));
    // The condition already holds, yet the wait still gives up one frame, which is why "until" is
    // logged a frame after "frame".
    co_await Until([] { return true; });
    log.push_back("until " + std::to_string(time.frameCount));
    co_await Seconds(0.5f);
    log.push_back("seconds " + std::to_string(time.frameCount));
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child in");
    co_await NextFrame();
    co_await NextFrame();
    log.push_back("child out");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent in");
    // The child runs to its own first wait inside this await, so "child in" is logged before
    // StartRoutine returns.
    co_await Child(log);
    log.push_back("parent out");
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

Routine Throws(std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back("before");
    throw std::runtime_error("boom");
}

} // namespace

TEST_F(Routines, EveryWaitSuspendsAtLeastOnce) {
    Step();
    host.StartRoutine(Waits(log, app.GetTime()));
    ASSERT_EQ(log, std::vector<std::string>{"start 1"}); // runs to its first wait at once
    Step();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "frame 2", "until 3"}));
    // Just short of the half second, so nothing new may be logged yet; the two steps after it must
    // complete the wait.
    StepSeconds(0.49f);
    EXPECT_EQ(log.size(), 3u);
    Step(2);
    // A search from the back limited to position 0 is a prefix test, so the exact frame number
    // doesn't matter.
    EXPECT_EQ(log.back().rfind("seconds", 0), 0u);
}

TEST_F(Routines, NestedRoutineResumesItsParentWhenDone) {
    host.StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in"}));
    // The child's second wait ends in the second step, and the parent finishes in that same step
    // rather than a frame later.
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in", "child out", "parent out"}));
    EXPECT_EQ(app.GetScheduler().Count(&host), 0u);
}

TEST_F(Routines, DeactivatingTheObjectEndsItsRoutinesAndNestedOnes) {
    int ticks = 0;
    host.StartRoutine(Parent(log));
    host.StartRoutine(Forever(ticks));
    host.Owner().SetActive(false);
    EXPECT_EQ(app.GetScheduler().Count(&host), 0u);
    Step(3);
    // The single tick comes from StartRoutine itself; the three steps after the deactivation add
    // none.
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(host.StartRoutine(Forever(ticks)).Running()); // inactive: nothing starts
    EXPECT_EQ(ticks, 1);
}

TEST_F(Routines, StopHandleAndDestroyEndRoutines) {
    int ticks = 0;
    const RoutineHandle handle = host.StartRoutine(Forever(ticks));
    Step(2);
    // One tick at the start and one for each of the two steps.
    EXPECT_EQ(ticks, 3);
    handle.Stop();
    Step(2);
    EXPECT_EQ(ticks, 3);
    host.StartRoutine(Forever(ticks));
    Destroy(host.Owner());
    Step(3);
    EXPECT_EQ(ticks, 5); // ran once at start and once more in the frame of the destroy
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    int ticks = 0;
    host.StartRoutine(Throws(log));
    host.StartRoutine(Forever(ticks));
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Exception: boom");
    EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, DelayedCallsRunByNameAndCancel) {
    int once = 0;
    int repeated = 0;
    host.Invoke("Once", 0.1f, [&] { ++once; });
    // Calls fall due at 0, 0.25, 0.5 and 0.75 s, which makes four within the 0.2 + 0.8 s stepped
    // below.
    host.InvokeRepeating("Tick", 0.0f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(host.IsInvoking("Once"));
    StepSeconds(0.2f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host.IsInvoking("Once"));
    StepSeconds(0.8f);
    EXPECT_EQ(repeated, 4);
    host.CancelInvoke("Tick");
    StepSeconds(1.0f);
    EXPECT_EQ(repeated, 4);
}

TEST_F(Routines, ARoutineMayStopItself) {
    RoutineHandle self;
    int after = 0;
    // The lambda takes its data as parameters and captures nothing: a coroutine reads captures
    // through the lambda object, which would then have to outlive it.
    auto body = [](RoutineHandle& me, int& afterStop) -> Routine {
        // The handle is assigned only when StartRoutine returns, so the body must wait once before
        // it can stop itself through it.
        co_await NextFrame();
        me.Stop();
        co_await NextFrame();
        ++afterStop;
    };
    self = host.StartRoutine(body(self, after));
    Step(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(self.Running());
}

TEST_F(Routines, WaitingForAnotherRoutineResumesWhenItEndsOrStops) {
    Host& other = SceneObject::Create("other").Add<Host>();
    const RoutineHandle child = other.StartRoutine(Child(log));
    // The handle is taken by value so that the suspended routine owns its copy.
    auto waiter = [](RoutineHandle awaited, std::vector<std::string>& out) -> Routine {
        co_await Completion(awaited);
        out.push_back("waiter");
    };
    host.StartRoutine(waiter(child, log));
    Step(2);
    // The waiter resumes in the same step in which the child ends.
    EXPECT_EQ(log, (std::vector<std::string>{"child in", "child out", "waiter"}));
    int ticks = 0;
    const RoutineHandle forever = other.StartRoutine(Forever(ticks));
    host.StartRoutine(waiter(forever, log));
    // Being stopped counts as ending, so the second waiter is released and its entry becomes the
    // fourth in the log.
    forever.Stop();
    Step();
    EXPECT_EQ(log.back(), "waiter");
    EXPECT_EQ(log.size(), 4u);
}
