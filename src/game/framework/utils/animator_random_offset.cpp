/*
 * Sets the animator's "Offset" parameter to a random value from 0 to 1.
 */
#include "game/framework/utils/animator_random_offset.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

void AnimatorRandomOffset::OnCreate() { _animator = Get<engine::Animator>(); }

void AnimatorRandomOffset::OnEnable() {
    // Hashed once and shared by all instances.
    static const int offset = engine::Animator::StringToHash("Offset");
    if (_animator) _animator->SetFloat(offset, engine::Random::Range(0.0f, 1.0f));
}
