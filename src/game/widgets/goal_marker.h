#pragma once

#include "engine/core/ref.h"
#include "game/floor/i_store_control.h"
#include "game/framework/services/game_events_listener.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
class Transform;
} // namespace engine

/// The arrow at the edge of the screen that points at a world object while that object is out of
/// view. It starts tracking at the first level initialisation and tracks for the rest of the run.
class GoalMarker final : public GameEventsListener, public IGoalMarker {
public:
    /// Fraction of the screen width kept free at the left and right edges.
    static constexpr float EDGE_X = 0.1f;
    /// Pixels kept free at the top and bottom edges.
    static constexpr float EDGE_Y = 100;

    /// The arrow image; it turns to point away from the screen centre.
    engine::Ref<engine::RectTransform> _markerImage;

    /// The object to point at, or none; none also hides the arrow at once.
    void SetObject(engine::Transform* target) override;
    [[nodiscard]] engine::Transform* Target() const;
    [[nodiscard]] bool CanTrack() const { return _canTrack; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    void GameInitEvent() override { _canTrack = true; }

private:
    engine::Ref<engine::Animator> _animator;
    /// The target's object: a destroyed target reads as none.
    engine::Ref<engine::SceneObject> _target;
    bool _canTrack = false;
};
