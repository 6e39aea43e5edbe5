#pragma once

#include "game/screens/shop_page.h"

/// The shop's equipment page: one row per shelf unit of the shop that is not yet in use; buying
/// one brings that unit into the shop. The rows are made anew at every refresh.
class BuyShevesUI final : public ShopPage {
public:
    /// Rebuilds the page.
    void UpdateList();
    /// The first row of that shelf kind, or null.
    [[nodiscard]] ShopListElement* GetElementByType(ShelfType shelf) const;

protected:
    void OnFirstFrame() override;
    void OnRowClicked(ShopListElement& row) override;
};
