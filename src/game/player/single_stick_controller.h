#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class CharacterController;
class Joystick;
} // namespace engine
class BaseUI;
enum class CustomerPayType;

/// What the single-stick schemes share: the HUD's left stick, the pointer's press and hold from the
/// input service, and the switches. The shop, the price screen and the day-end screen stop them
/// (the tutorial overlay does not), as do a shelf hold and a payment mini-game.
class SingleStickController : public engine::Component {
public:
    float _moveSpeed = 0;         ///< Metres per second at factor 1.
    float _rotationAngle = 0;     ///< Degrees per step of turn.
    float _rotationLerpSpeed = 0; ///< Per second.
    engine::Curve _moveSpeedCurve = engine::Curve::Linear(0, 0, 1, 1);
    engine::Curve _rotationBoostCurve = engine::Curve::Linear(0, 0, 1, 1);
    float _dynamicDeadZone = 0; ///< Kept for tuning; not read.

    /// Only sets the flag.
    void SetActiveJoystickInput(bool status) { _inputEnabled = status; }
    [[nodiscard]] bool InputEnabled() const { return _inputEnabled; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    virtual void OnPressed(engine::Vec2 point) = 0;
    virtual void OnHold(engine::Vec2 point) = 0;

    /// The speed of a walk: forwards by the stick's deflection, negative when pulled back.
    [[nodiscard]] float MoveSpeed() const;
    /// Walks along the body's forward by `speed` × `seconds` and puts the height back.
    void Step(float speed, float seconds);
    /// Turns the body towards the yaw `_horizontalAngle`.
    void TurnBody();

    engine::Ref<engine::CharacterController> _characterController;
    engine::Ref<engine::Joystick> _joystick;
    engine::Vec3 _prevJoystickHandlePos{0};
    float _horizontalAngle = 0; ///< Target yaw, degrees.
    bool _inputEnabled = true;
    bool _isBlockingUIOpened = false;
    float _initialY = 0;

private:
    void Pressed(engine::Vec2 point) { OnPressed(point); }
    void Held(engine::Vec2 point) { OnHold(point); }
    void OnHoldInteractionStart() { _inputEnabled = false; }
    void OnHoldInteractionEnd() { _inputEnabled = !_isBlockingUIOpened; }
    void OnUIOpened(BaseUI& screen);
    void OnUIClosed(BaseUI& screen);
    void OnPaymentMinigameStart(CustomerPayType /*payType*/) { _inputEnabled = false; }
    void OnPaymentMinigameEnd() { _inputEnabled = true; }

    bool _subscribed = false;
};
