/*
 * Checks that two callbacks are equal only when target and method both match, and that a callback
 * list keeps working while entries are added during a call or their targets die.
 */
#include "engine/core/callback.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Listener : Object {
    int calls = 0;
    void Hear(int v) { calls += v; }
    void Other(int) {}
};
} // namespace

TEST(Callbacks, EqualByTargetAndMethod) {
    Listener a;
    Listener b;
    EXPECT_EQ(Callback<int>(&a, &Listener::Hear), Callback<int>(&a, &Listener::Hear));
    EXPECT_FALSE(Callback<int>(&a, &Listener::Hear) == Callback<int>(&b, &Listener::Hear));
    EXPECT_FALSE(Callback<int>(&a, &Listener::Hear) == Callback<int>(&a, &Listener::Other));
}

TEST(Callbacks, ListCallsASnapshotAndSkipsDestroyedTargets) {
    CallbackList<int> list;
    Listener kept;
    auto doomed = std::make_unique<Listener>();
    list += Callback<int>(&kept, &Listener::Hear);
    list += Callback<int>(&kept, &Listener::Hear); // the same subscriber twice is allowed
    list += Callback<int>(doomed.get(), &Listener::Hear);
    int late = 0;
    list += [&](int) { list += [&](int) { ++late; }; }; // subscribing during a call
    // The list still holds this listener's entry, so Invoke has to notice the dead target and pass
    // over it.
    doomed.reset();
    list.Invoke(2);
    EXPECT_EQ(kept.calls, 4);
    EXPECT_EQ(late, 0);
    // Removal takes out one of the two equal entries, so the next call adds 1 once: 4 + 1 = 5.
    list -= Callback<int>(&kept, &Listener::Hear);
    list.Invoke(1);
    EXPECT_EQ(kept.calls, 5);
    EXPECT_EQ(late, 1);
}
