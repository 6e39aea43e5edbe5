#pragma once

#include "game/framework/configs/config.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <vector>

namespace Drovi::Configs {

/// Reads the fields of one JSON object of a configuration file, naming the file and the field
/// path in every error ("ProductsConfig.json: Products[2].cost: must be at least 0").
class ConfigReader {
public:
    ConfigReader(const nlohmann::json& object, std::string file, std::string path = {});

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] float Float(std::string_view key, float fallback, float min = -std::numeric_limits<float>::max(),
                              float max = std::numeric_limits<float>::max()) const;
    [[nodiscard]] float RequiredFloat(std::string_view key, float min = -std::numeric_limits<float>::max(),
                                      float max = std::numeric_limits<float>::max()) const;
    [[nodiscard]] int Int(std::string_view key, int fallback, int min = std::numeric_limits<int>::min(),
                          int max = std::numeric_limits<int>::max()) const;
    [[nodiscard]] int RequiredInt(std::string_view key, int min = std::numeric_limits<int>::min(),
                                  int max = std::numeric_limits<int>::max()) const;
    [[nodiscard]] bool Bool(std::string_view key, bool fallback) const;
    [[nodiscard]] std::string String(std::string_view key, std::string fallback = {}) const;
    [[nodiscard]] std::vector<float> Floats(std::string_view key, float min = -std::numeric_limits<float>::max()) const;
    [[nodiscard]] std::vector<int> Ints(std::string_view key, int min, int max) const;
    /// An enumeration written as its name; `names` lists the names by value.
    [[nodiscard]] int Enum(std::string_view key, const std::vector<std::string_view>& names, int fallback) const;
    /// The readers of the objects in an array member (none when the member is absent).
    [[nodiscard]] std::vector<ConfigReader> Objects(std::string_view key) const;
    [[nodiscard]] ConfigReader Object(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;
    [[nodiscard]] const std::string& File() const { return _file; }

private:
    [[nodiscard]] const nlohmann::json* Find(std::string_view key) const;
    [[nodiscard]] std::string PathOf(std::string_view key) const;

    const nlohmann::json& _object;
    std::string _file;
    std::string _path;
};

} // namespace Drovi::Configs
