#pragma once

#include "game/customers/ai/a_decision_maker.h"

/// A shopper's choices: into the store, from unit to unit along its list, to the till when it
/// has something and no attempts are left, and out.
class MarketDecisionMaker final : public ADecisionMaker {
public:
    void ReachedStorePoint() override;
    void ReachedProductPoint() override;
    void GotProducts(ProductType type, int count) override;
    void FailedGetProduct() override;
    void Created() override;
    void ReachedCashDesk() override;
    void Payed() override;
    void DestinationProductPointChosen() override;
    void NoDestinationProductPoint() override;
    void ProductsCheckedOut() override;

    [[nodiscard]] bool HasPurchasedProducts() const { return _hasPurchasedProducts; }

private:
    /// To the till with what it holds, or out with nothing.
    void Finish();

    bool _hasPurchasedProducts = false;
};
