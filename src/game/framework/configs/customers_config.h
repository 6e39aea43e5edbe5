#pragma once

#include "game/framework/configs/config.h"

#include <string>
#include <vector>

/// Which products a shopper may put on its list.
enum class AvailableProducts { Market = 0, Store = 1 };
/// Whether a shopper who finds no wanted product may take a replacement.
enum class ReplaceProducts { None = 0, Cheap = 1 };

/// The shoppers' tuning at one player level.
struct PerPlayerLevelSettings {
    int CustomerProductsAmount = 0;    ///< Size of a shopping list.
    int MaxCustomersOnLevelAmount = 0; ///< The most shoppers in the store at once.
};

/// The shoppers' tuning.
class CustomersConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "CustomersConfig";

    [[nodiscard]] ::AvailableProducts AvailableProducts() const { return _availableProducts; }
    [[nodiscard]] ::ReplaceProducts ReplaceProducts() const { return _replaceProducts; }
    float NoProductEmotionRate = 30;            ///< Seconds between two not-found bubbles, shared by all shoppers.
    float EmotionDuration = 3;                  ///< Seconds a bubble stays.
    std::vector<std::string> CustomerTemplates; ///< One template name per character model.
    float MinSpawnCooldown = 0;
    float MaxSpawnCooldown = 0;
    /// Indexed by the player's level clamped to the list: entry 0 only for a level of 0 or below.
    std::vector<::PerPlayerLevelSettings> PerPlayerLevelSettings;

    /// The settings of a player level, clamped to the list.
    [[nodiscard]] const ::PerPlayerLevelSettings& ForLevel(int level) const;

    void Load(const nlohmann::json& json, const std::string& file) override;

private:
    ::AvailableProducts _availableProducts = ::AvailableProducts::Market;
    ::ReplaceProducts _replaceProducts = ::ReplaceProducts::None;
};
