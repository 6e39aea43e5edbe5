#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class ClockConfig;

/// The day clock's time and announcements.
class IClockService {
public:
    virtual ~IClockService() = default;
    engine::CallbackList<> OnTimeStarted;
    engine::CallbackList<> OnTimeStop;
    engine::CallbackList<> OnSecondLeft;
    engine::CallbackList<> OnMinuteLeft;
    engine::CallbackList<> OnHourLeft;

    [[nodiscard]] virtual int Hours() const = 0;   ///< Hour of the day, 0..23.
    [[nodiscard]] virtual int Minutes() const = 0; ///< Minute of the hour.
    [[nodiscard]] virtual int Seconds() const = 0; ///< Second of the minute.
    [[nodiscard]] virtual bool IsTimeStarted() const = 0;
    virtual void SetTime(int hours, int minutes, int seconds) = 0;
    virtual void TimeStart() = 0;
    virtual void TimeStart(int hours, int minutes, int seconds) = 0;
    virtual void TimeStop() = 0;
    [[nodiscard]] static int ConvertToSeconds(int hours, int minutes, int seconds) {
        return hours * 3600 + minutes * 60 + seconds;
    }
};

/// Keeps the time of the working day and announces each tick, minute and hour. While running it
/// adds `ClockConfig::TimeScale` game seconds once per second of scaled time.
class ClockService final : public engine::Component, public IClockService {
public:
    static inline IClockService* Instance = nullptr;
    static constexpr float SECOND = 1.0f;

    [[nodiscard]] int Hours() const override { return _hours % 24; }
    [[nodiscard]] int Minutes() const override { return _minutes % 60; }
    [[nodiscard]] int Seconds() const override { return _seconds % 60; }
    [[nodiscard]] bool IsTimeStarted() const override { return _isTimeStarted; }
    void SetTime(int hours, int minutes, int seconds) override;
    /// Starts the clock. There is never a second tick routine: starting a running clock changes nothing.
    void TimeStart() override;
    void TimeStart(int hours, int minutes, int seconds) override;
    void TimeStop() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine Tick();
    void Advance(int gameSeconds);

    int _seconds = 0; ///< Game seconds since midnight; may run past one day.
    int _minutes = 0; ///< Always _seconds / 60.
    int _hours = 0;   ///< Always _seconds / 3600.
    const ClockConfig* _timeConfig = nullptr;
    bool _isTimeStarted = false;
    engine::RoutineHandle _tick;
};
