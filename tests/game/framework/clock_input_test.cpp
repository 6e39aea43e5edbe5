/*
 * Runs the game clock and the pointer input frame by frame and compares the notices they raise, in
 * order, with an expected list. The clock fixtures install a time scale, create the service and
 * then let simulated time pass; one of them supplies its own wall time to imitate uneven frames.
 * The pointer fixture feeds finger events to the service and collects the press, hold, release and
 * click that come out. Configs and events are shared by the whole process, so each fixture undoes
 * its changes when it ends.
 */
#include "game/framework/configs/clock_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/input_service.h"

#include "engine/scene/scene_object.h"
#include "support/rig.h"

#include <vector>

using Drovi::Configs::Configs;

namespace {

class Clock : public testing_support::Rig {
protected:
    // The scale is the number of game seconds added by one tick: at 60, a tick each real second
    // moves the clock by a minute. The config is set before the service is created, so the service
    // cannot meet another one.
    explicit Clock(int timeScale = 60) {
        auto config = std::make_unique<ClockConfig>();
        config->TimeScale = timeScale;
        Configs::Set(std::move(config));
        clock = &engine::SceneObject::Create("clock").Add<ClockService>();
        clock->OnSecondLeft += [this] { notices.push_back("second"); };
        clock->OnMinuteLeft += [this] { notices.push_back("minute"); };
        clock->OnHourLeft += [this] { notices.push_back("hour"); };
    }
    // Keeps this time scale from reaching the tests that follow.
    ~Clock() override { Configs::Reset(); }
    ClockService* clock = nullptr;
    std::vector<std::string> notices;
};

// At 3600, one tick is a whole game hour.
class HourlyClock : public Clock {
protected:
    HourlyClock()
        : Clock(3600) {}
};

/// The clock in a window, where a frame lasts as long as the machine takes to draw it.
class ClockInAWindow : public testing_support::LoggedTest {
protected:
    ClockInAWindow() {
        // Time is read from this variable and not from the machine, so a long frame costs the test
        // no waiting.
        app.SetRealtimeSource([this] { return wall; });
        auto config = std::make_unique<ClockConfig>();
        config->TimeScale = 60;
        Configs::Set(std::move(config));
        clock = &engine::SceneObject::Create("clock").Add<ClockService>();
    }
    ~ClockInAWindow() override { Configs::Reset(); }
    /// Plays `seconds` in frames of the lengths given, taken in turn.
    void Play(float seconds, const std::vector<float>& frames) {
        // Whole frames are played, so the run may go past the requested time by part of the last
        // frame.
        for (std::size_t i = 0; seconds > 0; ++i) {
            const float frame = frames[i % frames.size()];
            // The wall time moves first, so that the frame sees the time at which it is drawn.
            wall += frame;
            seconds -= frame;
            app.Frame(frame);
        }
    }
    /// Game minutes since the start of the day.
    [[nodiscard]] int DayMinutes() const { return clock->Hours() * 60 + clock->Minutes(); }

    double wall = 0;
    engine::Application app;
    ClockService* clock = nullptr;
};

// Collects the input events in the order they arrive. Each handler has its own number, by which
// its subscription is known.
class Pointer : public testing_support::Rig {
protected:
    Pointer() {
        service = &engine::SceneObject::Create("input").Add<InputService>();
        GameEvents::OnInputPressed.SubscribeFull(this, 1, [this](engine::Vec2) { notices.push_back("press"); });
        GameEvents::OnInputHold.SubscribeFull(this, 2, [this](engine::Vec2) { notices.push_back("hold"); });
        GameEvents::OnInputReleased.SubscribeFull(this, 3, [this](engine::Vec2) { notices.push_back("release"); });
        GameEvents::OnInputClicked.SubscribeFull(this, 4, [this](engine::Vec2) { notices.push_back("click"); });
        Step();
    }
    // The handlers capture the fixture, so none may remain once it is gone.
    ~Pointer() override {
        GameEvents::OnInputPressed.Reset();
        GameEvents::OnInputHold.Reset();
        GameEvents::OnInputReleased.Reset();
        GameEvents::OnInputClicked.Reset();
    }
    InputService* service = nullptr;
    std::vector<std::string> notices;
};

} // namespace

// 8:59:30 plus 60 seconds is 9:00:30: one tick crosses both a minute and an hour while the seconds
// read the same.
TEST_F(Clock, OneTickCarriesTheTimeAndAnnouncesSecondMinuteHourInOrder) {
    clock->TimeStart(8, 59, 30);
    StepSeconds(0.9f);
    EXPECT_TRUE(notices.empty()); // the first tick comes one second after the start
    StepSeconds(0.2f);
    EXPECT_EQ(notices, (std::vector<std::string>{"second", "minute", "hour"}));
    EXPECT_EQ(clock->Hours(), 9);
    EXPECT_EQ(clock->Minutes(), 0);
    EXPECT_EQ(clock->Seconds(), 30);
}

TEST_F(Clock, StartingTwiceRunsOneTickAndStopKeepsTheTime) {
    clock->TimeStart(8, 0, 0);
    clock->TimeStart();
    // Slightly over two seconds, so that rounding in the frame lengths cannot leave the second
    // tick out.
    StepSeconds(2.05f);
    EXPECT_EQ(clock->Minutes(), 2); // one tick a second, not two
    clock->TimeStop();
    StepSeconds(3);
    EXPECT_EQ(clock->Minutes(), 2);
    // Without arguments the clock goes on from the time it kept, here 8:02.
    clock->TimeStart();
    StepSeconds(1.05f);
    EXPECT_EQ(clock->Minutes(), 3);
    clock->SetTime(25, 0, 0);
    // Hours wrap at midnight: 25 becomes 1.
    EXPECT_EQ(clock->Hours(), 1);
    // 9 * 3600 + 5 * 60 + 30 = 32730.
    EXPECT_EQ(IClockService::ConvertToSeconds(9, 5, 30), 32730);
}

// A notice follows a change in the displayed value, not the time that went by: from 8:00 to 9:00
// the minute reads 0 both times, so no minute notice comes.
TEST_F(HourlyClock, EveryTickChangesTheHourButNotTheMinute) {
    clock->TimeStart(8, 0, 0);
    StepSeconds(3.05f);
    EXPECT_EQ(notices, (std::vector<std::string>{"second", "hour", "second", "hour", "second", "hour"}));
}

TEST_F(ClockInAWindow, TicksOnceASecondWhateverTheFrameLength) {
    // Most of these lengths do not divide a second. With 0.06 s frames, a tick comes on the 17th,
    // at 1.02 s; if the extra 0.02 s were dropped each time, 600 s would give about 588 ticks and
    // the clock would end 12 minutes short. With 0.3 s frames it would lose 100.
    const std::vector<std::vector<float>> frameLengths = {
        {1.0f / 60}, {0.06f}, {0.016f, 0.045f, 0.06f, 0.033f, 0.021f}, {0.3f}};
    for (const auto& frames : frameLengths) {
        clock->TimeStart(8, 0, 0);
        Play(600, frames);
        clock->TimeStop();
        // Ten minutes of play are a working day of ten hours.
        EXPECT_NEAR(DayMinutes(), 18 * 60, 1) << frames.front() << " s frames";
    }
}

// The frame of the press already counts as a hold, so three frames give three holds. The click
// comes after the release.
TEST_F(Pointer, AHeldPressGivesOnePressAHoldPerFrameAndOneRelease) {
    input.FingerDown(0, {100, 100});
    Step(3);
    input.FingerUp(0, {100, 100});
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"press", "hold", "hold", "hold", "release", "click"}));
}

TEST_F(Pointer, AClickIsAReleaseWithinTenPixels) {
    // The limit itself is outside: a move of 9.9 pixels is still a click, one of exactly 10 is
    // not.
    const std::pair<float, bool> cases[] = {{9.9f, true}, {10.0f, false}};
    for (const auto& [distance, clicks] : cases) {
        notices.clear();
        input.FingerDown(0, {100, 100});
        Step();
        input.FingerMove(0, {100 + distance, 100});
        Step();
        input.FingerUp(0, {100 + distance, 100});
        Step(2);
        // A click is the last notice when there is one; otherwise the release is.
        EXPECT_EQ(notices.back() == "click", clicks) << distance;
    }
}

// Switching the service off ends the press silently, and a finger still down when it is switched
// on again counts as a new press. A listener may therefore get two presses with no release between
// them.
TEST_F(Pointer, DisablingDuringAPressReportsNoReleaseAndReenablingPressesAgain) {
    input.FingerDown(0, {100, 100});
    Step();
    service->SetEnabled(false);
    Step(2);
    service->SetEnabled(true);
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"press", "hold", "press", "hold"}));
}
