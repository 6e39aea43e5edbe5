#pragma once

#include "engine/scene/component.h"

class CustomerSystem;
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

private:
    CustomerSystem* _customerSystem = nullptr;
    Core::Systems::SaveSystem::SaveSystem* _saveSystem = nullptr;
};
