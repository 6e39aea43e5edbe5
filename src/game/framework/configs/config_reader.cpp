/*
 * Loads configuration files and checks their fields. `LoadAsset` parses a file and hands the JSON
 * to the asset, whose `Load` can pull its fields through a `ConfigReader`. An absent optional
 * field gives its fallback or an empty list, while a missing required field, a wrong type or a
 * value out of range ends in `Fail`. Nested readers carry the file name and the path so far, so an
 * error deep inside still names its exact place.
 */
#include "game/framework/configs/config_reader.h"

#include "engine/core/assets.h"

#include <cmath>

namespace Drovi::Configs {

std::unordered_map<std::type_index, std::unique_ptr<Config>>& Configs::Cache() {
    // A local static is built on first use, so the cache is ready even for a caller that runs
    // while other globals are being initialised.
    static std::unordered_map<std::type_index, std::unique_ptr<Config>> cache;
    return cache;
}

// False means the file is missing, and `Get` then caches a null. An exception leaves `Get` before
// it writes to the cache, so a broken file is read again on the next request.
bool Configs::LoadAsset(std::string_view name, Config& asset) {
    const std::string file = std::string(name) + ".json";
    const auto text = engine::Assets::ReadText(std::string("config/") + file);
    if (!text) return false;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // Turned into a `ConfigError`, so that bad syntax and bad fields reach the caller as the
        // same type.
        throw ConfigError(file + ": not valid JSON: " + e.what());
    }
    if (!json.is_object()) throw ConfigError(file + ": the file must hold one JSON object");
    asset.Load(json, file);
    return true;
}

ConfigReader::ConfigReader(const nlohmann::json& object, std::string file, std::string path)
    : _object(object)
    , _file(std::move(file))
    , _path(std::move(path)) {
    if (!_object.is_object())
        throw ConfigError(_file + ": " + (_path.empty() ? "the file" : _path) + ": must be an object");
}

std::string ConfigReader::PathOf(std::string_view key) const {
    // With the path `MainTheme.clips[0]` and the key `file` this gives `MainTheme.clips[0].file`;
    // at the root the key stands alone.
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

// Always throws. `Object` and `Enum` rely on that: they have no path of their own after the call
// for the failed case.
void ConfigReader::Fail(std::string_view key, const std::string& reason) const {
    throw ConfigError(_file + ": " + PathOf(key) + ": " + reason);
}

const nlohmann::json* ConfigReader::Find(std::string_view key) const {
    const auto it = _object.find(key);
    // An explicit null counts as absent, so `"volume": null` gives the fallback, and a required
    // field set to null is reported as missing.
    return it == _object.end() || it->is_null() ? nullptr : &*it;
}

bool ConfigReader::Has(std::string_view key) const { return Find(key) != nullptr; }

namespace {
// Shortens a limit for the messages: 0.500000 becomes 0.5 and 100.000000 becomes 100. Stripping
// ends with the dot, so the zeros of 100 itself stay.
std::string Number(double v) {
    std::string s = std::to_string(v);
    while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
        const bool dot = s.back() == '.';
        s.pop_back();
        if (dot) break;
    }
    return s;
}
} // namespace

float ConfigReader::Float(std::string_view key, float fallback, float min, float max) const {
    const nlohmann::json* v = Find(key);
    // The fallback is returned without a range check; keeping it within the limits is up to the
    // caller.
    if (!v) return fallback;
    if (!v->is_number()) Fail(key, "must be a number");
    const double d = v->get<double>();
    if (!std::isfinite(d)) Fail(key, "must be a finite number");
    if (d < min) Fail(key, "must be at least " + Number(min));
    if (d > max) Fail(key, "must be at most " + Number(max));
    return static_cast<float>(d);
}

float ConfigReader::RequiredFloat(std::string_view key, float min, float max) const {
    if (!Has(key)) Fail(key, "is missing");
    // The 0 is never returned: `Has` and `Float` look the key up through the same `Find`, so it is
    // known to be present here.
    return Float(key, 0, min, max);
}

int ConfigReader::Int(std::string_view key, int fallback, int min, int max) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    // The JSON library stores 5.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!v->is_number_integer()) Fail(key, "must be a whole number");
    // Read as 64 bits, so that 3000000000 meets the range check instead of being narrowed to an
    // int first.
    const auto i = v->get<std::int64_t>();
    if (i < min) Fail(key, "must be at least " + std::to_string(min));
    if (i > max) Fail(key, "must be at most " + std::to_string(max));
    return static_cast<int>(i);
}

int ConfigReader::RequiredInt(std::string_view key, int min, int max) const {
    if (!Has(key)) Fail(key, "is missing");
    return Int(key, 0, min, max);
}

bool ConfigReader::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(key, "must be true or false");
    return v->get<bool>();
}

std::string ConfigReader::String(std::string_view key, std::string fallback) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(key, "must be a text");
    return v->get<std::string>();
}

std::vector<float> ConfigReader::Floats(std::string_view key, float min) const {
    std::vector<float> out;
    const nlohmann::json* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "must be a list of numbers");
    for (std::size_t i = 0; i < v->size(); ++i) {
        const auto& e = (*v)[i];
        // The index goes into the key, so a message points at the entry at fault, such as `key[2]`
        // for the third.
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (!e.is_number()) Fail(at, "must be a number");
        if (e.get<double>() < min) Fail(at, "must be at least " + Number(min));
        out.push_back(e.get<float>());
    }
    return out;
}

std::vector<int> ConfigReader::Ints(std::string_view key, int min, int max) const {
    std::vector<int> out;
    const nlohmann::json* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "must be a list of whole numbers");
    for (std::size_t i = 0; i < v->size(); ++i) {
        const auto& e = (*v)[i];
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (!e.is_number_integer()) Fail(at, "must be a whole number");
        const auto n = e.get<std::int64_t>();
        if (n < min || n > max) Fail(at, "must lie between " + std::to_string(min) + " and " + std::to_string(max));
        out.push_back(static_cast<int>(n));
    }
    return out;
}

int ConfigReader::Enum(std::string_view key, const std::vector<std::string_view>& names, int fallback) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(key, "must be one of the names");
    const std::string name = v->get<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The result is the position in `names`, which a caller can cast to its enum. The
        // comparison is case-sensitive.
        if (names[i] == name) return static_cast<int>(i);
    }
    std::string list;
    for (auto n : names)
        list += (list.empty() ? "" : ", ") + std::string(n);
    Fail(key, "\"" + name + "\" is not one of " + list);
}

std::vector<ConfigReader> ConfigReader::Objects(std::string_view key) const {
    std::vector<ConfigReader> out;
    const nlohmann::json* v = Find(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "must be a list");
    for (std::size_t i = 0; i < v->size(); ++i) {
        // The reader's constructor rejects an entry that is not an object, so one bad entry fails
        // the whole list, with its index in the message.
        out.emplace_back((*v)[i], _file, PathOf(key) + "[" + std::to_string(i) + "]");
    }
    return out;
}

ConfigReader ConfigReader::Object(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    // Unlike `Objects`, which gives an empty list, an absent section is an error here.
    if (!v) Fail(key, "is missing");
    return ConfigReader(*v, _file, PathOf(key));
}

} // namespace Drovi::Configs
