/*
 * Turns the JSON files of the listeners folder into listener objects. LoadAll gathers and sorts
 * the files and passes each text to Parse, which picks the listener class by "Type" and fills its
 * entries through the Read helpers. A ConfigError from any file ends the whole load, while a file
 * of another type only yields null and is left out.
 */
#include "game/feedback/listener_assets.h"

#include "engine/core/assets.h"
#include "game/feedback/sounds_listener.h"
#include "game/feedback/vibration_listener.h"
#include "game/framework/configs/config_reader.h"

#include <algorithm>
#include <filesystem>

using Drovi::Configs::ConfigError;
using Drovi::Configs::ConfigReader;

namespace Drovi::Events {

namespace {

void ReadEntry(const ConfigReader& r, EventListenData& entry) {
    entry.name = r.String("name");
    for (const ConfigReader& e : r.Objects("EventDatas"))
        entry.EventDatas.push_back({e.String("EventName")});
}

// An absent key keeps the fallback curve. Each key needs its time and value; tangents left out are
// 0, which makes the curve flat at that key.
engine::Curve ReadCurve(const ConfigReader& r, std::string_view key, engine::Curve fallback) {
    if (!r.Has(key)) return fallback;
    std::vector<engine::Keyframe> keys;
    for (const ConfigReader& k : r.Objects(key)) {
        keys.push_back(
            {k.RequiredFloat("time"), k.RequiredFloat("value"), k.Float("inTangent", 0), k.Float("outTangent", 0)});
    }
    return engine::Curve(std::move(keys));
}

HapticData ReadHaptic(const ConfigReader& r) {
    HapticData d;
    d.IsCustomHaptic = r.Bool("IsCustomHaptic", d.IsCustomHaptic);
    // The names stand in the order of the enum's values, since the position is cast to the type:
    // "None" is at 7 and "Soft" at 8. A change to the enum must be made here too.
    d.HapticType = static_cast<FeedbackHapticTypes>(r.Enum(
        "HapticType",
        {"LightImpact", "MediumImpact", "HeavyImpact", "Selection", "Success", "Warning", "Failure", "None", "Soft"},
        static_cast<int>(d.HapticType)));
    d.PlayDelay = r.Float("PlayDelay", d.PlayDelay, 0);
    d.CustomIntensity = ReadCurve(r, "CustomIntensity", d.CustomIntensity);
    d.CustomSharpness = ReadCurve(r, "CustomSharpness", d.CustomSharpness);
    d.DelayPerTick = r.Float("DelayPerTick", d.DelayPerTick, 0);
    // FeedbackService::Pulse divides by this duration, so it must stay above zero.
    d.CustomDuration = r.Float("CustomDuration", d.CustomDuration, 0.001f);
    return d;
}

} // namespace

std::unique_ptr<IListener> ListenerAssets::Parse(std::string_view text, const std::string& file) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Rethrown as ConfigError so that a syntax error names its file like the other errors do.
        throw ConfigError(file + ": not valid JSON: " + e.what());
    }
    if (!json.is_object()) throw ConfigError(file + ": the file must hold one JSON object");
    const ConfigReader r(json, file);
    const std::string type = r.String("Type");
    if (type == "SoundsListener") {
        auto listener = std::make_unique<SoundsListener>();
        for (const ConfigReader& e : r.Objects("ListenDatas")) {
            // The entry is filled in place; this reference is good only until the next
            // emplace_back, which may move the entries.
            SoundListenData& entry = listener->ListenDatas.emplace_back();
            ReadEntry(e, entry);
            entry.SoundData.Read(e.Object("SoundData"));
        }
        return listener;
    }
    if (type == "VibrationListener") {
        auto listener = std::make_unique<VibrationListener>();
        for (const ConfigReader& e : r.Objects("ListenDatas")) {
            VibrationListenData& entry = listener->ListenDatas.emplace_back();
            ReadEntry(e, entry);
            entry.HapticData = ReadHaptic(e.Object("HapticData"));
        }
        return listener;
    }
    return nullptr;
}

std::vector<std::unique_ptr<IListener>> ListenerAssets::LoadAll() {
    std::vector<std::unique_ptr<IListener>> listeners;
    // Without an assets root, or without the folder below it, the result is an empty list and not
    // an error.
    if (engine::Assets::Root().empty()) return listeners;
    const std::filesystem::path folder = engine::Assets::Resolve(std::string(FOLDER));
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return listeners;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
    }
    // Directory iteration has no set order, so sorting keeps the order of the listeners the same
    // from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string name = std::string(FOLDER) + "/" + path.filename().string();
        const auto text = engine::Assets::ReadText(name);
        if (!text) throw ConfigError(name + ": the file cannot be read");
        // Only the pointer moves, so the listener and its entries keep the addresses that
        // Subscribe later binds to.
        if (auto listener = Parse(*text, name)) listeners.push_back(std::move(listener));
    }
    return listeners;
}

} // namespace Drovi::Events
