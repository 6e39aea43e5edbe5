#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class Transform;
}

/// The till's camera viewpoints: it glides the player's camera from wherever it is to one of
/// them in 0.3 s, and at the end of serving back to the player's camera pivot. A newer move
/// replaces a running one, whose callback then never runs. It sits on the till zone's object.
class CameraMover final : public engine::Component {
public:
    /// Editor data: the four viewpoints. The default one frames the card terminal and the shopper,
    /// and its pitch is the one the player takes when placed at the till.
    engine::Transform* _defaultCamera = nullptr;
    engine::Transform* _cashCamera = nullptr;
    engine::Transform* _beltCamera = nullptr;
    engine::Transform* _customerCamera = nullptr;

    static constexpr float MOVE_TIME = 0.3f;         ///< Seconds.
    static constexpr float TO_BELT_WALK_TIME = 0.1f; ///< Seconds.
    static constexpr float FREED_PITCH = 9.0f;       ///< Degrees down, when the player is freed.

    [[nodiscard]] engine::Transform* DefaultCamera() const { return _defaultCamera; }

    /// Moves the player's camera to `viewpoint`; `callback` (may be empty) runs on arrival.
    void MoveCamera(engine::Transform& viewpoint, std::function<void()> callback);
    void MoveToDefault();
    void MoveToCash();
    void MoveToCustomer();
    /// Takes the camera off the pivot, brings the player to the till point and moves the camera
    /// over the belt.
    void MoveToBelt();
    /// Puts the player at `startPoint`, pitches the pivot and brings the camera back to it.
    void ResetToPlayer(engine::Transform& startPoint, std::function<void()> callback);
    [[nodiscard]] bool IsMoving() const { return _moveRoutine.Running(); }

private:
    engine::Routine Move(engine::Transform& camera, engine::Transform& viewpoint, std::function<void()> callback);

    engine::RoutineHandle _moveRoutine;
};
