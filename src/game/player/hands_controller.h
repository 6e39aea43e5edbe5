#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/framework/tweens/tween_extensions.h"

namespace engine {
class Transform;
}

/// The visible hands: they slide down out of view when the player serves at the till and come
/// back afterwards, with their follow constraints off while away.
class HandsController final : public engine::Component, public Drovi::Tweens::ITweenable {
public:
    engine::Transform* _hands = nullptr;
    /// Its local position is where the hands go when hidden.
    engine::Transform* _hiddenPose = nullptr;

    static constexpr float MOVE_TIME = 0.35f; ///< Seconds.

    [[nodiscard]] engine::Transform* Hands() const { return _hands; }
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }

    void ShowHands();
    void HideHands();

protected:
    void OnFirstFrame() override;

private:
    void SetActiveConstraints(bool status);
    void StopTween();

    engine::Vec3 _initialLocalPos{0};
    Drovi::Tweens::TweenPtr _tween;
};
