#pragma once

#include "engine/core/math.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/shop_list_view_config.h"

#include <memory>
#include <string>
#include <vector>

/// One offer row of the shop's store page.
struct IAPViewConfig final : ShopListViewConfig {
    std::string Description;
    engine::Color DescriptionColor = engine::Color::White;
    int Amount = 0;             ///< Coins granted.
    bool IsMoneyAmount = false; ///< Shown with "$".
    std::string CountIcon;
    bool BestOffer = false;
    bool MustHave = false;
    bool AdReward = false; ///< A rewarded-advertisement offer.
};

/// The store page's offers.
class IAPConfig final : public Drovi::Configs::Config {
public:
    static constexpr std::string_view Name = "IAPConfig";

    [[nodiscard]] float AdRewardByLevel() const { return _adRewardByLevel; }
    std::vector<std::shared_ptr<const IAPViewConfig>> Products;

    void Load(const nlohmann::json& json, const std::string& file) override;

private:
    float _adRewardByLevel = 0;
};
