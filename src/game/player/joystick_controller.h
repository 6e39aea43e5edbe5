#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class CharacterController;
}

/// A drag anywhere walks and turns: up and down from where the finger went down walks forwards
/// and backwards, sideways motion turns at once. Not placed in the game.
class JoystickController final : public engine::Component {
public:
    engine::Ref<engine::CharacterController> _controller;
    float _maxSpeed = 0;            ///< Metres per second.
    float _moveDeadZone = 0;        ///< Fraction of the screen height that does not walk.
    float _moveNormalizedValue = 1; ///< Fraction of the screen height beyond the dead zone for full speed.
    float _rotationAngle = 0;       ///< Degrees per screen width of sideways drag.

    void SetActiveInput(bool status) { _inputEnabled = status; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnPressed(engine::Vec2 point);
    void OnHold(engine::Vec2 point);
    void OnReleased(engine::Vec2 point);

    engine::Vec2 _startPoint{0};
    engine::Vec2 _lastPoint{0};
    float _horizontalAngle = 0;
    bool _inputEnabled = true;
    bool _subscribed = false;
};
