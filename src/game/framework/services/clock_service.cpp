/*
 * Counts game seconds in one total and derives minutes and hours from it. TimeStart launches Tick,
 * which calls Advance once per second of scaled time until TimeStop ends the routine.
 */
#include "game/framework/services/clock_service.h"

#include "game/framework/configs/clock_config.h"

#include "engine/core/time.h"

#include <stdexcept>

void ClockService::OnCreate() {
    Instance = this;
    _timeConfig = Drovi::Configs::Configs::Get<ClockConfig>();
}

void ClockService::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Goes through the total, so large parts carry over: SetTime(0, 90, 0) gives 5400 seconds, read
// back as 1:30.
void ClockService::SetTime(int hours, int minutes, int seconds) {
    _seconds = ConvertToSeconds(hours, minutes, seconds);
    _minutes = _seconds / 60;
    _hours = _seconds / 3600;
}

void ClockService::TimeStart() {
    if (_tick.Running()) return;
    _isTimeStarted = true;
    OnTimeStarted.Invoke();
    _tick = StartRoutine(Tick());
}

void ClockService::TimeStart(int hours, int minutes, int seconds) {
    SetTime(hours, minutes, seconds);
    TimeStart();
}

void ClockService::TimeStop() {
    _isTimeStarted = false;
    StopAllRoutines();
    OnTimeStop.Invoke();
}

// Updates all three counters before any notice, so subscribers read the new time. From 9:59:30, 60
// seconds lead to 10:00:30 and raise all three notices. One call raises each notice at most once.
void ClockService::Advance(int gameSeconds) {
    const int minute = _minutes % 60;
    const int hour = _hours % 24;
    _seconds += gameSeconds;
    _hours = _seconds / 3600;
    _minutes = _seconds / 60;
    OnSecondLeft.Invoke();
    if (_minutes % 60 != minute) OnMinuteLeft.Invoke();
    if (_hours % 24 != hour) OnHourLeft.Invoke();
}

engine::Routine ClockService::Tick() {
    // Each tick falls due one second after the last one fell due, not after the frame that ran it,
    // so that the clock keeps time at any frame length.
    const engine::Time& time = GetTime();
    float due = time.time;
    for (;;) {
        due += SECOND;
        // With due at 11 and the frame run at 11.02, the next wait is 12 - 11.02 = 0.98 seconds.
        co_await engine::Seconds(due - time.time);
        if (!_timeConfig) throw std::runtime_error("the clock has no ClockConfig");
        Advance(_timeConfig->TimeScale);
    }
}
