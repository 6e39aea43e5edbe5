#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Drovi::Configs {

/// A configuration file that cannot be used: the message names the file, the field and the reason.
class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(const std::string& what)
        : std::runtime_error(what) {}
};

/// Base of every configuration asset. Each is read once from `config/<Name>.json` and validated.
class Config {
public:
    virtual ~Config() = default;
    /// Fills the asset from its JSON text; throws `ConfigError` naming the field at fault.
    virtual void Load(const nlohmann::json& json, const std::string& file) = 0;
};

/// Loads each configuration asset once, by its type's short name, and keeps it for the run.
/// A missing asset is looked up once and stays null.
class Configs {
public:
    /// The asset of type T, or nullptr when its file is missing. A file that exists but cannot
    /// be used throws `ConfigError`.
    template <class T> static T* Get() {
        static_assert(std::is_base_of_v<Config, T>);
        auto& cache = Cache();
        const auto key = std::type_index(typeid(T));
        if (const auto it = cache.find(key); it != cache.end()) return static_cast<T*>(it->second.get());
        auto asset = std::make_unique<T>();
        const bool found = LoadAsset(T::Name, *asset);
        auto& slot = cache[key];
        if (found) slot = std::move(asset);
        return static_cast<T*>(slot.get());
    }
    /// Puts an asset in place of the file (tests, and the remote values that replace defaults).
    template <class T> static T& Set(std::unique_ptr<T> asset) {
        T& ref = *asset;
        Cache()[std::type_index(typeid(T))] = std::move(asset);
        return ref;
    }
    /// Forgets every asset (when the application ends).
    static void Reset() { Cache().clear(); }

private:
    static std::unordered_map<std::type_index, std::unique_ptr<Config>>& Cache();
    static bool LoadAsset(std::string_view name, Config& asset);
};

} // namespace Drovi::Configs
