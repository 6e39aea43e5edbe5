#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

/// Fades its panel in every time it is shown; a button on the same object can be pressed only
/// once the delay has passed, so that a tap meant for the screen before does not land on it.
class UIAlphaTransition final : public engine::Component {
public:
    float _showDelay = 0.5f;      ///< Scaled seconds before the fade starts.
    float _transitionTime = 0.3f; ///< Scaled seconds of the fade.

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Show();
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
