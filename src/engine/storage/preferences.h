#pragma once

#include "engine/storage/file_store.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small named settings that outlive the run: integers, floats and texts, kept in one JSON file of
/// the data folder. Changes stay in memory until `Save`, which replaces the file atomically.
/// A value read as another type than it was stored gives the default.
class Preferences {
public:
    static constexpr std::string_view kDefaultFile = "preferences.json";

    /// Reads the file; a missing file starts empty, an unreadable one starts empty with a logged error.
    explicit Preferences(std::shared_ptr<FileStore> files, std::string fileName = std::string(kDefaultFile));

    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the file; false (with a logged error) when it could not be written.
    bool Save();
    /// The file was there but could not be read, so every setting read as its default.
    [[nodiscard]] bool Unreadable() const { return _unreadable; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::shared_ptr<FileStore> _files;
    std::string _fileName;
    std::map<std::string, Value, std::less<>> _values;
    bool _unreadable = false;
};

} // namespace engine
