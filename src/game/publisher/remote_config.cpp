/*
 * Turns JSON into typed settings by two routes. RemoteConfig::Load fills an existing asset through
 * a ConfigReader, while FromJson builds a fresh struct from a delivered object and throws at the
 * first member it cannot take. Whole numbers in delivered data go through RemoteInt, which the
 * remote service uses too, so they follow one rule.
 */
#include "game/publisher/remote_config.h"

#include "engine/core/format.h"
#include "game/framework/configs/config_reader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Drovi::Remote {

namespace {
// A missing key or an explicit null leaves the field untouched, so the caller's default stands; a
// value of the wrong kind throws instead.
template <class T> void Take(const nlohmann::json& json, const char* key, T& field) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::runtime_error(std::string(key) + " must be true or false");
        field = it->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        field = RemoteInt(*it, key);
    } else {
        if (!it->is_number()) throw std::runtime_error(std::string(key) + " must be a number");
        const double v = it->get<double>();
        // Checked as a double before narrowing, because converting a value beyond the range of
        // float is undefined; the negated form refuses NaN too.
        if (!(std::abs(v) <= std::numeric_limits<T>::max()))
            throw std::runtime_error(std::string(key) + " is out of range");
        field = static_cast<T>(v);
    }
}
} // namespace

int RemoteInt(const nlohmann::json& value, std::string_view what) {
    if (!value.is_number()) throw std::runtime_error(std::string(what) + " must be a number");
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // Must come before the signed branch, since is_number_integer is also true for unsigned
    // values: 18446744073709551615 read as int64 would become -1 and pass.
    if (value.is_number_unsigned()) {
        if (const auto u = value.get<std::uint64_t>(); u <= static_cast<std::uint64_t>(kMax))
            return static_cast<int>(u);
    } else if (value.is_number_integer()) {
        if (const auto i = value.get<std::int64_t>(); i >= kMin && i <= kMax) return static_cast<int>(i);
    } else if (const double v = value.get<double>(); v > kMin - 1.0 && v < kMax + 1.0) {
        // The limits are one wider than int and exclusive, because the cast cuts toward zero:
        // 2147483647.9 gives 2147483647, while 2147483648.0 falls through to the throw.
        return static_cast<int>(v);
    }
    throw std::runtime_error(std::string(what) + " is out of range");
}

RemoteConfigData RemoteConfigData::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the remote settings must be an object");
    // Members absent from the object get the struct's built-in defaults, not the values Load read
    // into the asset.
    RemoteConfigData d;
    Take(json, "SkipButtonShowDelayInS", d.SkipButtonShowDelayInS);
    Take(json, "ShowUpdatePopup", d.ShowUpdatePopup);
    Take(json, "ShowUpdateLevel", d.ShowUpdateLevel);
    Take(json, "BoxThrowing", d.BoxThrowing);
    Take(json, "LoopStartLevel", d.LoopStartLevel);
    Take(json, "ControlType", d.ControlType);
    return d;
}

nlohmann::json RemoteConfigData::ToJson() const {
    return {{"SkipButtonShowDelayInS", engine::ShortestDouble(SkipButtonShowDelayInS)},
            {"ShowUpdatePopup", ShowUpdatePopup},
            {"ShowUpdateLevel", ShowUpdateLevel},
            {"BoxThrowing", BoxThrowing},
            {"LoopStartLevel", LoopStartLevel},
            {"ControlType", ControlType}};
}

} // namespace Drovi::Remote

void RemoteConfig::Load(const nlohmann::json& json, const std::string& file) {
    const Drovi::Configs::ConfigReader r(json, file);
    const Drovi::Configs::ConfigReader d = r.Object("Data");
    Data.SkipButtonShowDelayInS = d.Float("SkipButtonShowDelayInS", Data.SkipButtonShowDelayInS, 0);
    Data.ShowUpdatePopup = d.Bool("ShowUpdatePopup", Data.ShowUpdatePopup);
    Data.ShowUpdateLevel = d.Int("ShowUpdateLevel", Data.ShowUpdateLevel, 0);
    Data.BoxThrowing = d.Bool("BoxThrowing", Data.BoxThrowing);
    Data.LoopStartLevel = d.Int("LoopStartLevel", Data.LoopStartLevel, 0);
    Data.ControlType = d.Int("ControlType", Data.ControlType, 0);
}
