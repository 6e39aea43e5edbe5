#pragma once

#include "game/customers/ai/states.h"
#include "game/customers/state_machine.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Core::CustomersSystem::AI {

/// The ten states of one customer, keyed by their type, with one active at a time: entering a
/// state exits the active one first.
class CustomerAIStateMachine final : public IStateMachine {
public:
    /// The states in registration order, each under its own type.
    using States = std::vector<std::pair<std::type_index, std::unique_ptr<IExitableState>>>;

    explicit CustomerAIStateMachine(States states);
    ~CustomerAIStateMachine() override;

    using IStateMachine::Enter;
    /// Throws `std::out_of_range` for a type it does not hold (after the old state has exited).
    void Enter(std::type_index state) override;
    void Update() override;
    void Dispose() override;

    /// The state stored under `T`, or null.
    template <class T> [[nodiscard]] T* Get() const {
        for (const auto& [type, state] : _states) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(state.get());
        }
        return nullptr;
    }
    [[nodiscard]] IExitableState* ActiveState() const { return _activeState; }

private:
    States _states;
    IExitableState* _activeState = nullptr;
    std::vector<IUpdateableState*> _updateAbleStates;
    std::vector<std::unique_ptr<IExitableState>> _retired; ///< The states after disposal.
};

} // namespace Core::CustomersSystem::AI
