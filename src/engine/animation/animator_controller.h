#pragma once

#include "engine/animation/animation_clip.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator;
struct AnimatorStateInfo;

/// Code that runs with an animator state: when it is entered, every frame it plays, and when it
/// is left. Each animator makes its own behaviour objects from the controller's factories.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

enum class ParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0; ///< For int and bool too (0 or 1).
};

enum class ConditionMode : std::uint8_t {
    If,       ///< A bool is set, or a trigger is pending.
    IfNot,    ///< A bool is clear.
    Greater,  ///< A float or int is above the threshold.
    Less,     ///< A float or int is below the threshold.
    Equals,   ///< An int equals the threshold.
    NotEqual, ///< An int differs from the threshold.
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// A way from one state (or from any state) to another. It is taken when all its conditions hold
/// and, with an exit time, once the source state's normalised time has passed it. The states
/// cross-fade over `duration` seconds.
struct AnimatorTransition {
    std::string from; ///< Empty for a transition from any state.
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;               ///< Normalised time of the source state (the fraction of a loop when it loops).
    float duration = 0.25f;           ///< Seconds of cross-fade.
    float offset = 0;                 ///< Normalised start time in the destination.
    bool canTransitionToSelf = false; ///< For transitions from any state.

    AnimatorTransition& When(std::string parameter, ConditionMode mode = ConditionMode::If, float threshold = 0) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& ExitTime(float normalized) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
    AnimatorTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
};

/// One clip of a 1D blend: it has full weight where the blend parameter equals `threshold`.
struct BlendChild {
    ClipPtr clip;
    float threshold = 0;
};

/// A state of the machine: one clip, or a 1D blend of clips by a float parameter.
struct AnimatorState {
    std::string name;
    ClipPtr clip;
    std::string blendParameter; ///< Set for a blend; the children are then used instead of `clip`.
    std::vector<BlendChild> blend;
    float speed = 1;
    std::string speedParameter;       ///< A float that multiplies `speed`, when set.
    float cycleOffset = 0;            ///< Normalised time added to the state's time.
    std::string cycleOffsetParameter; ///< A float used as the cycle offset, when set (e.g. "Offset").
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;

    template <class T, class... A> AnimatorState& AddBehaviour(A... args) {
        behaviours.emplace_back([=] { return std::make_unique<T>(args...); });
        return *this;
    }
    AnimatorState& Blend(std::string parameter, std::vector<BlendChild> children);
    /// Whether the state's time wraps (its clip, or its blend's first clip, loops).
    [[nodiscard]] bool Loops() const;
};

/// The description of a state machine that animators run: parameters, states and transitions.
/// One controller can serve many animators; each keeps its own parameter values and time.
class AnimatorController {
public:
    AnimatorController& AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    AnimatorController& AddFloat(std::string name, float value = 0) {
        return AddParameter(std::move(name), ParameterType::Float, value);
    }
    AnimatorController& AddInt(std::string name, int value = 0) {
        return AddParameter(std::move(name), ParameterType::Int, static_cast<float>(value));
    }
    AnimatorController& AddBool(std::string name, bool value = false) {
        return AddParameter(std::move(name), ParameterType::Bool, value ? 1.0f : 0.0f);
    }
    AnimatorController& AddTrigger(std::string name) { return AddParameter(std::move(name), ParameterType::Trigger); }

    /// Adds a state; the first state added is the default one unless `SetDefaultState` says otherwise.
    AnimatorState& AddState(std::string name, ClipPtr clip = nullptr);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    /// Stable while no state is added.
    [[nodiscard]] const std::vector<AnimatorState>& States() const { return _states; }
    [[nodiscard]] const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    [[nodiscard]] int StateIndex(std::string_view name) const;
    /// The state of that name, to add to a copy of a controller; null when there is none.
    [[nodiscard]] AnimatorState* FindState(std::string_view name) {
        const int index = StateIndex(name);
        return index < 0 ? nullptr : &_states[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] int DefaultStateIndex() const;

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;
};

} // namespace engine
