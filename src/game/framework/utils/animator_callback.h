#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

/// Forwards an animation event to its listeners.
class AnimatorCallback final : public engine::Component {
public:
    engine::CallbackList<> OnCallback;
    void Callback() { OnCallback.Invoke(); }
};
