/*
 * Times the idle state, switches a target blend between 0 and a random variant, and eases the
 * animator's parameter towards it on each update. Entering and leaving both clear the timer and
 * the target, so each stay begins with the full wait.
 */
#include "game/customers/customer_idle_anim_state.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"

#include <algorithm>

namespace {
constexpr const char* IDLE_BLEND = "IdleBlend";
}

void CustomerIdleAnimState::OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/) {
    _timeToSelectNewIdle = 0;
    _currentBlend = 0;
}

void CustomerIdleAnimState::OnStateExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& /*state*/) {
    _timeToSelectNewIdle = 0;
    _currentBlend = 0;
}

void CustomerIdleAnimState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
    const float dt = engine::Application::Get().GetTime().deltaTime;
    _timeToSelectNewIdle += dt;
    if (_timeToSelectNewIdle >= 10 && _currentBlend == 0) {
        _currentBlend = engine::Random::Range(0.5f, 1.0f);
        _timeToSelectNewIdle = 0;
    } else if (_currentBlend >= 0.5f && _timeToSelectNewIdle >= 5) {
        _currentBlend = 0;
        _timeToSelectNewIdle = 0;
    }
    if (!animator.HasParameter(IDLE_BLEND)) return;
    const float old = animator.GetFloat(IDLE_BLEND);
    // Closes a share of the remaining gap: with dt 0.02 the share is 0.03, so a blend of 0 aiming
    // at 0.8 moves to 0.024. The clamp keeps a long frame from overshooting.
    animator.SetFloat(IDLE_BLEND, old + (_currentBlend - old) * std::clamp(dt * 1.5f, 0.0f, 1.0f));
}
