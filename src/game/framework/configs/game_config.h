#pragma once

#include "game/framework/configs/config.h"
#include "game/framework/events/event_data.h"

#include <string>

/// The game's flags, its default level events and the address of its own page.
class GameConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "GameConfig";

    ::EventsData EventsData;
    bool IsDebug = true;

    [[nodiscard]] bool ManualDayEnd() const { return _manualDayEnd; }
    [[nodiscard]] bool EnableWalletCoinsAnimation() const { return _enableWalletCoinsAnimation; }
    /// The page the settings' follow-us button opens in the browser: an http or https address,
    /// or empty when the game has none.
    [[nodiscard]] const std::string& FollowUsUrl() const { return _followUsUrl; }
    void SetManualDayEnd(bool value) { _manualDayEnd = value; }

    void Load(const nlohmann::json& json, const std::string& file) override;

private:
    bool _manualDayEnd = true;
    bool _enableWalletCoinsAnimation = true;
    std::string _followUsUrl;
};
