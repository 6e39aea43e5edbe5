#pragma once

#include "game/framework/configs/config.h"
#include "game/framework/events/event_data.h"

/// The game's flags and its default level events.
class GameConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "GameConfig";

    ::EventsData EventsData;
    bool IsDebug = true;

    [[nodiscard]] bool ManualDayEnd() const { return _manualDayEnd; }
    [[nodiscard]] bool EnableWalletCoinsAnimation() const { return _enableWalletCoinsAnimation; }
    void SetManualDayEnd(bool value) { _manualDayEnd = value; }

    void Load(const nlohmann::json& json, const std::string& file) override;

private:
    bool _manualDayEnd = true;
    bool _enableWalletCoinsAnimation = true;
};
