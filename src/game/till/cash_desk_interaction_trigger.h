#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "game/floor/base_interaction_trigger.h"
#include "game/framework/tweens/tween_extensions.h"

namespace engine {
class Transform;
}
class CameraMover;
class MovePoint;

/// The zone in front of the till. Facing the till inside it lights the counter; a tap walks the
/// player to the till point, puts the hands away and pitches the view to the till's default
/// viewpoint. It is armed again once the player steps off the till point.
class CashDeskInteractionTrigger final : public BaseInteractionTrigger, public Drovi::Tweens::ITweenable {
public:
    /// The player stands on the till point after a tap.
    engine::CallbackList<> OnPlayerPlaced;

    /// Editor data, never read.
    engine::Transform* GoButtonObject = nullptr;
    /// The till point and the way to face there.
    engine::Ref<::MovePoint> _movePoint;

    static constexpr float WALK_TIME = 0.5f;         ///< Seconds to the till point.
    static constexpr float ON_POINT_DISTANCE = 0.1f; ///< Metres.

    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }
    /// The till point's transform; null without one.
    [[nodiscard]] engine::Transform* MovePoint() const;
    [[nodiscard]] bool CanBeInteractalbe() const override { return !_isPlayerOnMovePoint; }
    [[nodiscard]] bool IsPlayerPlaced() const { return _tapped; }
    void TapInteract() override;
    /// The player was brought to the till point by a press on the belt, with the hands put away:
    /// they come back, as after a tap on the till, once the player walks off.
    void HoldPlaced() { _tapped = true; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Arrived();

    bool _isPlayerOnMovePoint = false;
    engine::Ref<CameraMover> _cameraMover;
    bool _tapped = false;
    Drovi::Tweens::TweenPtr _pitchTween;
};
