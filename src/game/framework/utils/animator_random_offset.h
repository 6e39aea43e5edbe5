#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
} // namespace engine

/// Gives the animator beside it a random cycle offset each time it is enabled, so that looping
/// animations of identical objects do not run in step.
class AnimatorRandomOffset final : public engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Animator> _animator;
};
