#pragma once

#include "game/framework/configs/config.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Drovi::Remote {

/// The remotely tunable settings; a key missing from a delivered text keeps these defaults.
struct RemoteConfigData {
    float SkipButtonShowDelayInS = 30.0f; ///< Seconds of real time before the skip button may show.
    bool ShowUpdatePopup = false;
    int ShowUpdateLevel = 100; ///< Lowest saved level at which the update panel shows.
    bool BoxThrowing = false;
    int LoopStartLevel = 45;
    int ControlType = 0;

    /// Reads a delivered object; throws `std::runtime_error` when a member has the wrong kind.
    static RemoteConfigData FromJson(const nlohmann::json& json);
    [[nodiscard]] nlohmann::json ToJson() const;
};

/// A delivered number as an `int`, a fraction cut toward zero; throws `std::runtime_error` naming
/// `what` when it is not a number or lies outside the range of `int`.
int RemoteInt(const nlohmann::json& value, std::string_view what);

} // namespace Drovi::Remote

/// The default remote settings, replaced at start by the delivered ones.
class RemoteConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "RemoteConfig";
    Drovi::Remote::RemoteConfigData Data;
    void Load(const nlohmann::json& json, const std::string& file) override;
};
