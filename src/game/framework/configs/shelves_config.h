#pragma once

#include "game/framework/configs/config.h"
#include "game/framework/configs/shop_list_view_config.h"
#include "game/framework/game_enums.h"

#include <memory>
#include <string>
#include <vector>

/// One kind of shelf unit in the shop.
struct ShelfProduct {
    ShelfType Type = ShelfType::NoType;
    std::vector<float> Prices; ///< The price of the first, second, ... unit of this kind bought.
    std::shared_ptr<const ShelfViewConfig> ViewConfig;
    std::string UnitTemplate; ///< Name of the shelf unit's template.

    /// The price for a purchase level, clamped to the list; 0 with an error when there are none.
    [[nodiscard]] float GetPrice(int level) const;
};

/// The shelf-unit catalogue in shop order.
class ShelvesConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "ShelvesConfig";

    std::vector<ShelfProduct> Shelves;

    [[nodiscard]] float GetShelfPrice(ShelfType type, int level) const;
    [[nodiscard]] std::shared_ptr<const ShelfViewConfig> GetViewConfig(ShelfType type) const;
    /// The products that the first shelf of the kind's unit template has places for, in the
    /// order of its position presets; empty without such a template or shelf.
    [[nodiscard]] std::vector<ProductType> GetProductTypes(ShelfType type) const;

    void Load(const nlohmann::json& json, const std::string& file) override;
};
