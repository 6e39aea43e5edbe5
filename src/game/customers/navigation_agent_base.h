#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class SceneObject;
}

/// A walker that steers itself over the navigation mesh: it plans a path to a point or to a
/// (possibly moving) target, turns towards the next corner, speeds up and moves, and reports
/// arrival.
class NavigationAgentBase : public engine::Component {
public:
    static constexpr float PATH_OFFSET = 0.01f;                    ///< Metres kept from the mesh edge.
    static constexpr float SAMPLE_POSITION_SAVE_MULTIPLIER = 1.5f; ///< How far beyond the offset to look for the mesh.

    /// How the walker carves the mesh around itself.
    struct CarveSettings {
        engine::Vec3 Center{0};
        float Radius = 0.2f; ///< Metres.
        float Height = 1;    ///< Metres.
        bool Carving = true;
    };
    struct MoveSettings {
        float _rotateSpeed = 5;  ///< Share of the turn made per second.
        float _speed = 5;        ///< Metres per second.
        float _acceleration = 2; ///< Share of the speed gap closed per second.
        float _stopDistance = 0.5f;
        float _minMoveDot = 0.5f; ///< How well it must face the path to move.
        bool UpdateInFixedUpdate = false;
    };

    engine::CallbackList<> OnGotPosition;
    CarveSettings _carveSettings;
    MoveSettings _moveSettings;
    bool IsMoving = false;

    /// Heads for `target`: locked, it follows the target as it moves; following too, it sets
    /// out again whenever the target gets away after arrival.
    bool GoTo(engine::SceneObject& target, bool lockToTarget, bool allwaysFollow);
    bool GoTo(engine::Vec3 point);
    [[nodiscard]] const std::vector<engine::Vec3>& Points() const { return _points; }
    [[nodiscard]] engine::Vec3 TargetPosition() const { return _targetPosition; }

protected:
    void OnFrame() override;
    void OnFixedFrame() override;

private:
    [[nodiscard]] float Offset() const;
    bool CalculatePath();
    void Tick(float dt);
    void Move(float dt);

    engine::Vec3 _targetPosition{0};
    std::vector<engine::Vec3> _points;
    engine::Ref<engine::SceneObject> _lockedTarget;
    bool _allwaysFollow = false;
    float _currentSpeed = 0;
};
