#pragma once

#include "game/framework/configs/config.h"

/// The working day's opening time, closing hour and the clock's speed.
class ClockConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "ClockConfig";

    int DayStartHour = 0;
    int DayStartMinute = 0;
    int DayEndHour = 0;
    int TimeScale = 0; ///< Game seconds added per second of scaled time.

    void Load(const nlohmann::json& json, const std::string& file) override;
};
