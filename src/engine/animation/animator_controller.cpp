/*
 * Builds the lists of parameters, states and transitions that describe a state machine, and finds
 * states by name. Transitions store state names instead of indices, so one may be added before the
 * states it mentions. References returned by AddState() and the transition adders point into
 * vectors and hold only until the next element of that kind is added.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace engine {

AnimatorState& AnimatorState::Blend(std::string parameter, std::vector<BlendChild> children) {
    blendParameter = std::move(parameter);
    blend = std::move(children);
    // Loops() asks only the first child, which after sorting has the lowest threshold: 5, 0, 2
    // become 0, 2, 5.
    std::sort(blend.begin(), blend.end(),
              [](const BlendChild& a, const BlendChild& b) { return a.threshold < b.threshold; });
    return *this;
}

bool AnimatorState::Loops() const {
    if (!blendParameter.empty()) return !blend.empty() && blend.front().clip && blend.front().clip->Looping();
    return clip && clip->Looping();
}

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    _parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, ClipPtr clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    _states.push_back(std::move(state));
    return _states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    _transitions.push_back(std::move(t));
    return _transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    return AddTransition({}, std::move(to));
}

int AnimatorController::StateIndex(std::string_view name) const {
    // With duplicate names the earliest added state wins.
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (_states.empty()) return -1;
    // A default name that matches no state counts as unset, so index 0 is used.
    const int named = _defaultState.empty() ? -1 : StateIndex(_defaultState);
    return named >= 0 ? named : 0;
}

} // namespace engine
