#pragma once

#include "engine/scene/component.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class IClockService;

/// The HUD's clock: the day number and the time of the working day with its "AM"/"PM" label,
/// refreshed by the clock every game minute. A sun stands beside the time until the evening,
/// then a moon, as the sky behind the shop turns to dusk.
class TimeWidget final : public engine::Component {
public:
    engine::Ref<engine::Text> _dayText;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<engine::Text> _dayTimeText;
    engine::Ref<engine::Image> _sunIcon;
    engine::Ref<engine::Image> _moonIcon;
    /// The hour (0..23) from which the moon replaces the sun.
    int eveningHour = 16;

    /// "8:05" for 8 and 5; hours 0..23 without a leading zero.
    [[nodiscard]] static std::string TimeText(int hours, int minutes);
    /// "AM" before noon, "PM" from noon.
    [[nodiscard]] static const char* DayTimeText(int hours);

    /// Whether the moon stands for the hour.
    [[nodiscard]] bool IsEvening(int hours) const { return hours >= eveningHour; }

    /// Shows a day and a time; the AM/PM label and the sun or moon follow the time too.
    void Init(int day, int hours, int minutes);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Refresh();
    void ShowHour(int hours);

    IClockService* _clock = nullptr; ///< The clock subscribed to, if any.
};
