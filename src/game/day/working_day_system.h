#pragma once

#include "engine/scene/component.h"
#include "game/customers/customer_system.h"

#include <algorithm>

namespace Core::Systems::SaveSystem {
class SaveSystem;
}

/// The working day: opens and closes the store, runs the clock and ends the day.
class WorkingDaySystem final : public engine::Component {
public:
    /// Called by the systems scope; either may be null.
    void Construct(CustomerSystem* customerSystem, Core::Systems::SaveSystem::SaveSystem* saveSystem) {
        _customerSystem = customerSystem;
        _saveSystem = saveSystem;
    }

    /// The day's takings.
    [[nodiscard]] float EarnedForDay() const { return _earnedForDay; }
    /// Openings and closings of the store since the level scene loaded.
    [[nodiscard]] int OpenMarketCount() const { return _openMarketCount; }
    [[nodiscard]] int CloseMarketCount() const { return _closeMarketCount; }
    /// Shoppers spawned today.
    [[nodiscard]] int CustomersAmount() const { return _customerSystem ? _customerSystem->IDCustomerCounter() : 0; }
    /// Shoppers who paid today.
    [[nodiscard]] int PayedCustomers() const { return _customerSystem ? _customerSystem->IDPayedCounter() : 0; }
    /// Paid shoppers per spawned shopper; 0 when none was spawned.
    [[nodiscard]] float EnjoyedCustomers01() const {
        const int amount = CustomersAmount();
        if (amount == 0) return 0;
        return std::max(0.0f, static_cast<float>(PayedCustomers()) / static_cast<float>(amount));
    }

private:
    CustomerSystem* _customerSystem = nullptr;
    Core::Systems::SaveSystem::SaveSystem* _saveSystem = nullptr;
    float _earnedForDay = 0;
    int _openMarketCount = 0;
    int _closeMarketCount = 0;
};
