/*
 * Checks DEvent with a listener that writes each call into a shared log, so that call order can be
 * compared as a list of strings. The same listener can leave, join or throw in the middle of a
 * raise, which shows how Invoke behaves when its subscriber list changes under it or a handler
 * fails. The last test turns to the registry that finds events by name; it fills the registry
 * itself and empties it again at the end.
 */
#include "game/framework/events/events_service.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Drovi::Events::DEvent;

namespace {

struct Listener {
    std::vector<std::string>* log;
    // Needed only by the two handlers that change the list during a raise; tests that use the
    // other handlers leave it null.
    DEvent<int, float>* event = nullptr;
    void None() { log->push_back("none"); }
    void First(int a) { log->push_back("first " + std::to_string(a)); }
    void Both(int a, float b) {
        log->push_back("both " + std::to_string(a) + " " + std::to_string(static_cast<int>(b)));
    }
    void LeaveDuringRaise(int, float) {
        log->push_back("leave");
        event->Unsubscribe(this, &Listener::LeaveDuringRaise);
    }
    void JoinDuringRaise() {
        log->push_back("join");
        event->Subscribe(this, &Listener::None);
    }
    void Fail() { throw std::runtime_error("handler failed"); }
};

} // namespace

TEST(Events, HandlersOfEveryShapeAreCalledInSubscriptionOrder) {
    std::vector<std::string> log;
    Listener a{&log};
    DEvent<int, float> event;
    event.Subscribe(&a, &Listener::None).Subscribe(&a, &Listener::First).Subscribe(&a, &Listener::Both);
    event.Invoke(3, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"none", "first 3", "both 3 4"}));
}

TEST(Events, ASecondSubscriptionOfTheSameHandlerIsAnError) {
    std::vector<std::string> log;
    Listener a{&log};
    Listener b{&log};
    DEvent<int, float> event;
    event.Subscribe(&a, &Listener::None);
    EXPECT_THROW(event.Subscribe(&a, &Listener::None), std::logic_error);
    event.Subscribe(&b, &Listener::None); // the same function on another object is fine
    EXPECT_EQ(event.SubscriberCount(), 2u);
    try {
        event.Subscribe(&b, &Listener::None);
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Event DEvent`2 already has subscriber Callback");
    }
    // A lambda cannot be compared with another one, so the object and the number 7 together
    // identify this subscription.
    event.SubscribeFull(&a, 7, [](int, float) {});
    try {
        event.SubscribeFull(&a, 7, [](int, float) {});
        ADD_FAILURE() << "a second full subscription";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Event DEvent`2 already has subscriber Callback`2") << "named by the callback's type";
    }
    event.Unsubscribe(&a, &Listener::First); // never subscribed: nothing happens
    // The three are None on a, None on b and the keyed lambda on a.
    EXPECT_EQ(event.SubscriberCount(), 3u);
}

TEST(Events, TheRaiseWalksTheLiveList) {
    std::vector<std::string> log;
    DEvent<int, float> event;
    Listener leaver{&log, &event};
    Listener after{&log, &event};
    Listener joiner{&log, &event};
    event.Subscribe(&leaver, &Listener::LeaveDuringRaise);
    event.Subscribe(&after, &Listener::Both);
    event.Subscribe(&joiner, &Listener::JoinDuringRaise);
    // The leaver at index 0 removes itself, so the second entry slides to index 0 while the walk
    // moves on to index 1, the joiner. The joiner appends None at index 2, which the same walk
    // still reaches.
    event.Invoke(1, 2.0f);
    // The entry after the one that left is skipped in this raise; the joined one runs at once.
    EXPECT_EQ(log, (std::vector<std::string>{"leave", "join", "none"}));
    log.clear();
    // The joiner has to go first: a second run would subscribe None on the same object again, and
    // that throws.
    event.Unsubscribe(&joiner, &Listener::JoinDuringRaise);
    event.Invoke(1, 2.0f); // the skipped one is called again from the next raise on
    EXPECT_EQ(log, (std::vector<std::string>{"both 1 2", "none"}));
}

TEST(Events, AFailingHandlerStopsTheRaiseAndReachesTheRaiser) {
    std::vector<std::string> log;
    Listener a{&log};
    DEvent<> event;
    event.Subscribe(&a, &Listener::Fail).Subscribe(&a, &Listener::None);
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST(Events, EveryEventIsRegisteredUnderItsFieldName) {
    EventsService::CollectEvents();
    EXPECT_EQ(EventsService::AllEvents().size(), 66u);
    EXPECT_EQ(EventsService::Find("OnBoxTaken"), &GameEvents::OnBoxTaken);
    EXPECT_EQ(EventsService::Find("OnInit"), &ServicesEvents::OnInit);
    // Names are matched with their case.
    EXPECT_EQ(EventsService::Find("onboxtaken"), nullptr);
    EventsService::Reset();
    EXPECT_EQ(EventsService::Find("OnBoxTaken"), nullptr);
}
