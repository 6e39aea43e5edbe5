/*
 * Keeps typed settings in a map that is filled once from a JSON file in the constructor and
 * written back as a whole by Save. Getters and setters touch only the map, so changes that are not
 * saved are lost with the object. Each value carries the type it was stored with, and nothing
 * converts between types. Whatever Load leaves out is also gone from the file after the next Save.
 */
#include "engine/storage/preferences.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

Preferences::Preferences(std::shared_ptr<FileStore> files, std::string fileName)
    : _files(std::move(files))
    , _fileName(std::move(fileName)) {
    // Needs both members set, since it reads `_fileName` through `_files`.
    Load();
}

void Preferences::Load() {
    _values.clear();
    _unreadable = false;
    const auto text = _files->ReadText(_fileName);
    // No text, as on a first run, is a normal empty start and leaves `_unreadable` false.
    if (!text) return;
    try {
        const auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, value] : json.items()) {
            // A number outside the range of its type is left out, as a value of an unknown kind is.
            if (value.is_number_unsigned()) {
                if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                    _values[key] = static_cast<int>(value.get<std::uint64_t>());
            } else if (value.is_number_integer()) {
                const auto i = value.get<std::int64_t>();
                if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                    _values[key] = static_cast<int>(i);
            } else if (value.is_number_float()) {
                if (const double v = value.get<double>(); std::abs(v) <= std::numeric_limits<float>::max())
                    _values[key] = static_cast<float>(v);
            } else if (value.is_string())
                _values[key] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        // Also reached by the throw above for valid JSON that is not an object, such as a list.
        // All values are dropped, so the settings are never half loaded.
        _values.clear();
        _unreadable = true;
        Log::Error("stored preferences in " + _fileName + " are unreadable, starting from defaults: " + e.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    // get_if gives null when the stored type differs, so a key set with SetFloat reads as the
    // fallback here, even if its value is whole.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

// The setters replace the type along with the value: SetString on a key that held an int makes
// GetInt return its fallback from then on.
void Preferences::SetInt(std::string_view key, int value) { _values.insert_or_assign(std::string(key), value); }
void Preferences::SetFloat(std::string_view key, float value) { _values.insert_or_assign(std::string(key), value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::DeleteKey(std::string_view key) {
    if (const auto it = _values.find(key); it != _values.end()) _values.erase(it);
}

void Preferences::DeleteAll() { _values.clear(); }

bool Preferences::Save() {
    auto json = nlohmann::json::object();
    for (const auto& entry : _values) {
        std::visit(
            [&]<class T>(const T& v) {
                // A float assigned directly would be widened to double, and 0.1f would be written
                // as 0.10000000149011612.
                if constexpr (std::is_same_v<T, float>)
                    json[entry.first] = ShortestDouble(v);
                else
                    json[entry.first] = v;
            },
            entry.second);
    }
    // Writes the map alone, so it also replaces a file that Load found unreadable.
    return _files->WriteText(_fileName, json.dump());
}

} // namespace engine
