#pragma once

#include "engine/scene/component.h"

class ProgressionSystem;
class CashDeskSystem;
class ProductPoints;
class EconomicsSystem;

/// Sends shoppers into the shop while it is open and keeps count of them.
class CustomerSystem final : public engine::Component {
public:
    /// Called by the systems scope; any of them may be null.
    void Construct(ProgressionSystem* progressionSystem, CashDeskSystem* cashDeskSystem, ProductPoints* productPoints,
                   EconomicsSystem* economicsSystem) {
        _progressionSystem = progressionSystem;
        _cashDeskSystem = cashDeskSystem;
        _productPoints = productPoints;
        _economicsSystem = economicsSystem;
    }

    /// Shoppers spawned today.
    [[nodiscard]] int IDCustomerCounter() const { return _idCustomerCounter; }
    /// Shoppers who paid today.
    [[nodiscard]] int IDPayedCounter() const { return _idPayedCounter; }

private:
    ProgressionSystem* _progressionSystem = nullptr;
    CashDeskSystem* _cashDeskSystem = nullptr;
    ProductPoints* _productPoints = nullptr;
    EconomicsSystem* _economicsSystem = nullptr;
    int _idCustomerCounter = 0;
    int _idPayedCounter = 0;
};
