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

private:
    ProgressionSystem* _progressionSystem = nullptr;
    CashDeskSystem* _cashDeskSystem = nullptr;
    ProductPoints* _productPoints = nullptr;
    EconomicsSystem* _economicsSystem = nullptr;
};
