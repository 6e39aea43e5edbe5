#pragma once

#include "engine/scene/component.h"

#include <string>

namespace engine {
class Text;
}
class IClockService;

/// The HUD's clock: the day number and the time of the working day with its "AM"/"PM" label,
/// refreshed by the clock every game minute.
class TimeWidget final : public engine::Component {
public:
    engine::Ref<engine::Text> _dayText;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<engine::Text> _dayTimeText;

    /// "8:05" for 8 and 5; hours 0..23 without a leading zero.
    [[nodiscard]] static std::string TimeText(int hours, int minutes);
    /// "AM" before noon, "PM" from noon.
    [[nodiscard]] static const char* DayTimeText(int hours);

    /// Shows a day and a time; the AM/PM label follows the time too.
    void Init(int day, int hours, int minutes);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Refresh();

    IClockService* _clock = nullptr; ///< The clock subscribed to, if any.
};
