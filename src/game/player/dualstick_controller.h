#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class CharacterController;
class Joystick;
class Transform;
} // namespace engine
class BaseUI;
class JoystickArea;
enum class CustomerPayType;

namespace Drovi::Entities {

/// The twin sticks: the left one walks the character relative to where it faces, a drag on the
/// right one's area turns the body and tilts the camera pivot. The sticks switch off while a
/// blocking screen is open, while a shelf is held and while a payment mini-game runs; the till
/// switches the whole component off while the player serves.
class DualstickController final : public engine::Component {
public:
    engine::Transform* _cameraPlace = nullptr;
    /// Speed factor by the left stick's deflection, both 0..1.
    engine::Curve _moveSpeedCurve = engine::Curve::Linear(0, 0, 1, 1);
    float _angularSpeed = 0;      ///< Degrees per screen pixel of right-handle motion.
    float _rotationLerpSpeed = 0; ///< Per second.
    float _moveSpeed = 0;         ///< Metres per second at factor 1.

    static constexpr float PITCH_LIMIT = 85.0f; ///< Degrees up or down.

    /// The one switch of the sticks (shows or hides the HUD's holder of them).
    void SetActiveJoystickInput(bool status);
    [[nodiscard]] bool InputEnabled() const { return _inputEnabled; }
    [[nodiscard]] bool IsBlockingUIOpened() const { return _isBlockingUIOpened; }
    [[nodiscard]] bool CanRotate() const { return _canRotate; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Walk();
    void Turn();
    void OnAreaPointerDown();
    void OnAreaPointerUp();
    void OnHoldInteractionStart();
    void OnHoldInteractionEnd();
    void OnUIOpened(BaseUI& screen);
    void OnUIClosed(BaseUI& screen);
    void OnPaymentMinigameStart(CustomerPayType payType);
    void OnPaymentMinigameEnd();
    void HideBackgrounds();
    void StartTurning();
    [[nodiscard]] float PivotPitch() const;
    [[nodiscard]] engine::Vec2 RightHandle() const;

    engine::Ref<JoystickArea> _rightJoystickArea;
    engine::Ref<engine::Joystick> _rightJoystick;
    engine::Ref<engine::Joystick> _leftJoystick;
    engine::Ref<engine::CharacterController> _characterController;
    float _initialY = 0;
    float _horizontalAngle = 0; ///< Degrees of yaw since turning began.
    float _verticalAngle = 0;   ///< Target pitch of the pivot, degrees.
    bool _canRotate = false;
    bool _isBlockingUIOpened = false;
    bool _inputEnabled = false;
    bool _subscribed = false;
    float _initialHorizontalRotation = 0; ///< The body's yaw when turning began, degrees.
    engine::Vec2 _prevRightJoystickHandlePos{0};
};

} // namespace Drovi::Entities

using Drovi::Entities::DualstickController;
