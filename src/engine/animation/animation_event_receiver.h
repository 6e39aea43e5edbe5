#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

/// Implemented by components that hear a clip's events. Every receiver on the animated object
/// hears every event; each picks the ones it answers by `AnimationEvent::function`.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
