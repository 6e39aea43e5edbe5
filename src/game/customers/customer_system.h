#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <vector>

class ProgressionSystem;
class CashDeskSystem;
class ProductPoints;
class EconomicsSystem;
class Customer;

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

    void EnableCustomerSpawn() { _spawnMarketCustomers = true; }
    void DisableCustomersSpawn() { _spawnMarketCustomers = false; }
    /// Zeroes the day's counters and saves them.
    void ResetCounters();

    /// Shoppers now in the shop.
    [[nodiscard]] int CustomersCount() const { return static_cast<int>(_customers.size()); }
    [[nodiscard]] int IDCustomerCounter() const { return _idCustomerCounter; }
    [[nodiscard]] int IDPayedCounter() const { return _idPayedCounter; }
    [[nodiscard]] int IDFinishedCounter() const { return _idFinishedCounter; }
    [[nodiscard]] int IDPasserBy() const { return _idPasserBy; }

private:
    /// Writes the day's counters into the saved record and saves it.
    void Save();

    std::vector<engine::Ref<Customer>> _customers;
    bool _spawnMarketCustomers = false;
    ProgressionSystem* _progressionSystem = nullptr;
    CashDeskSystem* _cashDeskSystem = nullptr;
    ProductPoints* _productPoints = nullptr;
    EconomicsSystem* _economicsSystem = nullptr;
    int _idCustomerCounter = 0;
    int _idPayedCounter = 0;
    int _idFinishedCounter = 0;
    int _idPasserBy = 0;
};
