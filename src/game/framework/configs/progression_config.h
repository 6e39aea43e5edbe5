#pragma once

#include "game/framework/configs/config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/shelves_config.h"

#include <memory>
#include <vector>

/// One thing a level brings: a product or (once per purchasable unit) a shelf kind, identified
/// by its shop-row view.
struct LevelUpUnlocks {
    std::shared_ptr<const ShopListViewConfig> Unlock;
};

/// One entry of the level table: the cumulative experience at which the next level begins, and
/// what this entry's level brings.
struct LevelUpData {
    float ExpToNextLevel = 0;
    std::vector<LevelUpUnlocks> Unlocks;
};

/// The level table and the experience a paying customer gives.
class ProgressionConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "ProgressionConfig";

    float ExpForcustomer = 0;
    std::vector<LevelUpData> LevelUpDatas;

    [[nodiscard]] int MaxLevel() const { return static_cast<int>(LevelUpDatas.size()); }
    [[nodiscard]] std::vector<const ProductViewConfig*> GetUnlockedProductsOnLevel(int level) const;
    [[nodiscard]] std::vector<const ShelfViewConfig*> GetUnlockedShelvesOnLevel(int level) const;
    [[nodiscard]] bool IsUnlocked(const Drovi::Configs::Product& product, int playerLevel) const;
    [[nodiscard]] bool IsUnlocked(const ShelfProduct& shelf, int playerLevel) const;
    [[nodiscard]] bool IsUnlocked(ShelfType type, int playerLevel) const;
    [[nodiscard]] int GetPlayerLevelToUnlock(const ProductViewConfig* product) const;
    [[nodiscard]] int GetPlayerLevelToUnlock(const ShelfViewConfig* shelf, int upgradeLevel) const;

    /// Reads the table; products and shelf kinds are named and resolved against the catalogues.
    void Load(const nlohmann::json& json, const std::string& file) override;

private:
    [[nodiscard]] bool Lists(const ShopListViewConfig* view, int playerLevel) const;
};
