#pragma once

#include "engine/animation/animator_controller.h"

/// On a person's idle state: every 10 s an idle variant is blended in through "IdleBlend" and
/// held for 5 s.
class CustomerIdleAnimState final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    float _timeToSelectNewIdle = 0; ///< Seconds.
    float _currentBlend = 0;        ///< The blend aimed at, 0 or 0.5..1.
};
