#pragma once

#include "game/framework/configs/config.h"
#include "game/framework/configs/shop_list_view_config.h"
#include "game/framework/game_enums.h"

#include <memory>
#include <string>
#include <vector>

namespace Drovi::Configs {

/// One product of the catalogue.
struct Product {
    ProductType Type = ProductType::NoType;
    float cost = 0;           ///< Purchase cost of one product.
    float extraCharge = 0;    ///< Markup factor: the market price is cost times this.
    int productsCapacity = 0; ///< Products in one box.
    std::shared_ptr<const ProductViewConfig> ViewConfig;
    std::string BoxTemplate;     ///< Name of the box's template.
    std::string ProductTemplate; ///< Name of the single product's template.

    [[nodiscard]] float Cost() const { return cost; }
    [[nodiscard]] float ExtraCharge() const { return extraCharge; }
    [[nodiscard]] int ProductsCapacity() const { return productsCapacity; }
    [[nodiscard]] float ContainerCost() const { return cost * static_cast<float>(productsCapacity); }
};

/// A cost range and the percentage by which a cost in it may change in a day.
struct Raising {
    float MinBound = 0;
    float MaxBound = 0;
    float RaisePercent = 0;
    [[nodiscard]] bool IsEmpty() const { return MinBound == 0 && MaxBound == 0 && RaisePercent == 0; }
};

/// The product catalogue in shop order and the daily cost-change presets.
class ProductsConfig final : public Config {
public:
    static constexpr std::string_view Name = "ProductsConfig";

    float ProductsPercantage = 0; ///< Share of the catalogue whose cost changes each day.
    float MinPrice = 0.01f;
    float MaxPriceMultiplier = 1.2f;
    std::vector<Raising> RaisingPresets;
    std::vector<Product> Products;

    /// The first entry of that type, or an empty entry.
    [[nodiscard]] Product GetProduct(ProductType type) const;
    [[nodiscard]] Product GetProduct(const ProductViewConfig* viewConfig) const;
    /// The box template's name, or nothing.
    [[nodiscard]] std::string GetContainer(ProductType type) const;
    /// The first preset with MinBound <= price < MaxBound, or an empty preset.
    [[nodiscard]] Raising GetRaising(float defaultPrice) const;

    void Load(const nlohmann::json& json, const std::string& file) override;
};

} // namespace Drovi::Configs
