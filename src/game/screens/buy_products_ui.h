#pragma once

#include "game/screens/shop_page.h"

/// The shop's groceries page: one row per product of the catalogue, each buying one box, which
/// is placed in the box storage. The rows are made once and refreshed.
class BuyProductsUI final : public ShopPage {
public:
    /// Prices, lock and can-buy states and badges from the current level; then the rows are sorted.
    void UpdateList();
    /// The first row of that product, or null.
    [[nodiscard]] ShopListElement* GetElementByType(ProductType product) const;

protected:
    void OnCreate() override;
    void OnRowClicked(ShopListElement& row) override;
};
