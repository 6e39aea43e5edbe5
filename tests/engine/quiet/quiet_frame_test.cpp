/*
 * Runs objects that turn every frame, some with a waiting routine, and expects no allocation in 60
 * frames once the warm-up is over.
 */
#include "support/allocation_counter.h"
#include "support/rig.h"

#include "engine/scene/scene_object.h"

using namespace engine;
using testing_support::AllocationCounter;

namespace {

/// Behaviour that runs every frame without changing anything lasting.
struct Spinner : Component {
    void OnFrame() override { GetTransform().Rotate({0, 1, 0}); }
};

Routine Ticker(int& ticks) {
    for (;;) {
        co_await Seconds(0.1f);
        ++ticks;
    }
}

class QuietFrame : public testing_support::Rig {};

} // namespace

TEST_F(QuietFrame, AFrameWithNothingNewAllocatesNothing) {
    int ticks = 0;
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = SceneObject::Create("spinner");
        o.Add<Spinner>();
        if (i % 10 == 0) o.Add<Spinner>().StartRoutine(Ticker(ticks));
    }
    Step(10); // first frames, warm-up
    AllocationCounter::Arm();
    Step(60);
    const std::size_t allocations = AllocationCounter::Disarm();
    EXPECT_EQ(allocations, 0u);
    // Guards against an empty pass: five routines share this counter, so more than 20 ticks shows
    // that they really kept waking.
    EXPECT_GT(ticks, 20);
}
