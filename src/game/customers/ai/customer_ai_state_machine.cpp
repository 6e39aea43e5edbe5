#include "game/customers/ai/customer_ai_state_machine.h"

#include <algorithm>
#include <stdexcept>

namespace Core::CustomersSystem::AI {

CustomerAIStateMachine::CustomerAIStateMachine(States states)
    : _states(std::move(states)) {
    for (const auto& [type, state] : _states) {
        if (auto* updateable = dynamic_cast<IUpdateableState*>(state.get())) _updateAbleStates.push_back(updateable);
    }
}

CustomerAIStateMachine::~CustomerAIStateMachine() = default;

void CustomerAIStateMachine::Enter(std::type_index state) {
    if (_activeState) _activeState->Exit();
    const auto it =
        std::find_if(_states.begin(), _states.end(), [&](const auto& entry) { return entry.first == state; });
    if (it == _states.end()) throw std::out_of_range(std::string("no customer state ") + state.name());
    _activeState = it->second.get();
    if (auto* enterable = dynamic_cast<IState*>(_activeState)) enterable->Enter();
}

void CustomerAIStateMachine::Update() {
    // Only the active state works, and only when it is one that works every frame.
    if (auto* updateable = dynamic_cast<IUpdateableState*>(_activeState)) updateable->Update();
}

void CustomerAIStateMachine::Dispose() {
    if (_activeState) _activeState->Exit();
    for (const auto& [type, state] : _states) {
        if (auto* disposable = dynamic_cast<IDisposable*>(state.get())) disposable->Dispose();
    }
    _updateAbleStates.clear();
    // The states stay alive until the machine goes: a delayed step of one may still be pending.
    for (auto& entry : _states)
        _retired.push_back(std::move(entry.second));
    _states.clear();
    _activeState = nullptr;
}

} // namespace Core::CustomersSystem::AI
