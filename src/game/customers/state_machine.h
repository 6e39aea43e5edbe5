#pragma once

#include <typeindex>
#include <typeinfo>

/// What a customer asks of its AI: entering a state by its type, one step per frame, and an end
/// when it goes back to its pool.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    /// Leaves the active state and enters the one stored under `TState`.
    template <class TState> void Enter() { Enter(std::type_index(typeid(TState))); }
    virtual void Enter(std::type_index state) = 0;
    virtual void Update() = 0;
    /// Ends the active state; the machine is not used again.
    virtual void Dispose() = 0;
};
