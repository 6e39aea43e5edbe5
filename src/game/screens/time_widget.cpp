/*
 * Writes the time, its AM/PM label and a sun or moon icon each time the clock raises one of two
 * events. `Subscribe` is tried on creation and again on the first frame, and whichever call finds
 * the service first keeps it. `Refresh` leaves the day number alone; `Init` is what sets it.
 */
#include "game/screens/time_widget.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/services/clock_service.h"

std::string TimeWidget::TimeText(int hours, int minutes) {
    return minutes < 10 ? engine::Format("{0}:0{1}", hours, minutes) : engine::Format("{0}:{1}", hours, minutes);
}

// Midnight (0) gives "AM" and 12 gives "PM"; values outside 0..11 all fall to "PM".
const char* TimeWidget::DayTimeText(int hours) { return hours >= 0 && hours < 12 ? "AM" : "PM"; }

void TimeWidget::Init(int day, int hours, int minutes) {
    if (_dayText) _dayText->SetText(engine::Format("{0}", day));
    if (_timeText) _timeText->SetText(TimeText(hours, minutes));
    ShowHour(hours);
}

void TimeWidget::ShowHour(int hours) {
    if (_dayTimeText) _dayTimeText->SetText(DayTimeText(hours));
    // With `eveningHour` at 16, hour 15 shows the sun and 16 the moon; hour 0 is back to the sun.
    const bool evening = IsEvening(hours);
    if (_sunIcon) _sunIcon->Owner().SetActive(!evening);
    if (_moonIcon) _moonIcon->Owner().SetActive(evening);
}

void TimeWidget::OnCreate() { Subscribe(); }

// The screens may be created before the services: then the clock is taken on the first frame.
void TimeWidget::OnFirstFrame() { Subscribe(); }

void TimeWidget::Subscribe() {
    // Keeps the second call from adding the handlers twice.
    if (_clock || !ClockService::Instance) return;
    _clock = ClockService::Instance;
    _clock->OnMinuteLeft.Add({this, &TimeWidget::Refresh});
    _clock->OnTimeStarted.Add({this, &TimeWidget::Refresh});
}

void TimeWidget::OnDestroy() {
    // `_clock` is a raw pointer, so it is followed only while it is still the current instance.
    if (!_clock || ClockService::Instance != _clock) return;
    _clock->OnMinuteLeft.Remove({this, &TimeWidget::Refresh});
    _clock->OnTimeStarted.Remove({this, &TimeWidget::Refresh});
}

void TimeWidget::Refresh() {
    if (!ClockService::Instance) return;
    const int hours = ClockService::Instance->Hours();
    if (_timeText) _timeText->SetText(TimeText(hours, ClockService::Instance->Minutes()));
    ShowHour(hours);
}
