#pragma once

#include "game/framework/pools/pool.h"
#include "game/framework/tweens/tween_extensions.h"

/// The pooled arrow that floats over a shelf unit with room for the carried product.
class ArrowIndicator final : public Drovi::Entities::Element, public Drovi::Tweens::ITweenable {
public:
    static constexpr float GROW_TIME = 0.5f;  ///< Seconds.
    static constexpr float BOB_TIME = 0.8f;   ///< Seconds up, and as many down.
    static constexpr float BOB_HEIGHT = 0.3f; ///< Metres.

    void SetMesh(engine::Ref<engine::SceneObject> mesh) { _indicatorMesh = std::move(mesh); }
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }
    void ResetLocalPosition();

protected:
    void OnTakeFromPool() override;

private:
    engine::Ref<engine::SceneObject> _indicatorMesh;
};
