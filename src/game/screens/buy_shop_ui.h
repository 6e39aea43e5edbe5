#pragma once

#include "game/screens/shop_page.h"

#include <functional>

class IAPConfig;

/// The shop's store page: offers that grant coins for watching a rewarded advertisement. Its
/// buttons follow whether an advertisement is ready, checked once a second while it is shown.
class BuyShopUI final : public ShopPage {
public:
    static constexpr const char* CheckName = "CheckAvailability";

    /// The offers; read from the configuration when unset.
    const IAPConfig* iapConfig = nullptr;
    /// Public and never raised.
    std::function<void(ShopListElement&)> OnBuy;

    /// Every row can be bought exactly while a rewarded advertisement is ready.
    void CheckAvailability();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRowClicked(ShopListElement& row) override;

private:
    void Fill();
    [[nodiscard]] const IAPConfig* Config();
};
