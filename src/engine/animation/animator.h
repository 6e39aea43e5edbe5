#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/pose_mixer.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Where an animator is in one of its states.
struct AnimatorStateInfo {
    std::string_view name;
    int nameHash = 0;
    float normalizedTime = 0; ///< Passes done: 0 at the start, 1 at the end of the first pass, with the cycle offset.
    float length = 0;         ///< Seconds of one pass.
    float speed = 1;
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view other) const { return name == other; }
};

/// Runs an `AnimatorController` on its object: keeps the parameter values, plays the current
/// state, takes transitions and cross-fades between states by blending their sampled poses.
/// Its objects' bones are simply the transforms below it, found by name.
///
/// Disabling the animator forgets its state and parameter values; it starts again from the
/// default state when enabled.
class Animator : public Animated {
public:
    Animator()
        : Animated(AnimationPass::Players) {}
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    float speed = 1; ///< Multiplies the time of every state.

    void SetController(std::shared_ptr<const AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    /// A stable number for a parameter or state name, so callers can look names up once.
    static int StringToHash(std::string_view name);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] float GetFloat(int id) const;
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value);
    [[nodiscard]] int GetInt(std::string_view name) const;
    [[nodiscard]] int GetInt(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool GetBool(int id) const;
    /// A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    [[nodiscard]] bool HasParameter(std::string_view name) const;

    /// Jumps to a state at a normalised time, ending any transition. An unknown state is logged
    /// as a warning and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Fades from the current state to `state` over `seconds`.
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);

    [[nodiscard]] AnimatorStateInfo CurrentStateInfo() const;
    /// The state being faded to, while in a transition.
    [[nodiscard]] std::optional<AnimatorStateInfo> NextStateInfo() const;
    [[nodiscard]] bool IsInTransition() const { return _next.state >= 0; }
    /// True when the current state, or the state being faded to, has this name.
    [[nodiscard]] bool IsInState(std::string_view name) const;

    /// The first transform below the animator named `name`, searched depth first.
    [[nodiscard]] Transform* Bone(std::string_view name) const;
    /// The first behaviour of type `T` on any state.
    template <class T> T* Behaviour() const {
        for (const auto& list : _behaviours) {
            for (const auto& b : list) {
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
            }
        }
        return nullptr;
    }

    void Advance(float seconds) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        int hash = 0;
        ParameterType type = ParameterType::Float;
        float value = 0;
    };
    struct Playing {
        int state = -1;
        float normalized = 0; ///< Without the cycle offset.
        float previous = 0;
    };

    void Setup();
    Param* Find(int hash);
    [[nodiscard]] const Param* Find(int hash) const;
    Param* FindTyped(int hash, ParameterType type, std::string_view name);
    void SetValue(int hash, std::string_view name, ParameterType type, float value);
    [[nodiscard]] float ParamOr(const std::string& name, float fallback) const;
    [[nodiscard]] float StateLength(int state) const;
    [[nodiscard]] float StateSpeed(int state) const;
    [[nodiscard]] float CycleOffset(int state) const;
    [[nodiscard]] AnimatorStateInfo Info(const Playing& playing) const;
    void BlendWeights(int state, std::vector<float>& out) const;
    [[nodiscard]] bool ConditionsHold(const AnimatorTransition& t) const;
    [[nodiscard]] bool ExitTimeReached(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void EvaluateTransitions();
    void Begin(int state, float normalizedTime, float duration);
    void Finish();
    void Enter(const Playing& playing);
    void Exit(const Playing& playing);
    void Update(const Playing& playing);
    void Sample();
    void FireEvents(const Playing& playing, bool rewound);

    std::shared_ptr<const AnimatorController> _controller;
    std::optional<PoseMixer> _mixer;
    std::vector<Param> _params;
    std::vector<std::vector<int>> _bindings; ///< Per state: one binding per clip (blend children in order).
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> _behaviours;
    std::vector<float> _weights; ///< Scratch for blend weights.
    Playing _current;
    Playing _next;
    float _fadeElapsed = 0;
    float _fadeDuration = 0;
    bool _ready = false;
};

} // namespace engine
