#pragma once

#include "engine/scene/component.h"
#include "game/framework/game_enums.h"
#include "game/framework/tweens/tween.h"

#include <functional>

/// One product item, wherever it is: in a box, on a shelf, in a shopper's hand or on the belt.
class ContainerProduct final : public engine::Component, public Drovi::Tweens::ITweenable {
public:
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }
    [[nodiscard]] ::ProductType ProductType() const { return _productType; }
    void SetItemType(::ProductType type) { _productType = type; }
    /// Editor data: what is outlined when the item is highlighted on the belt.
    void SetOutlineTarget(engine::Ref<engine::SceneObject> target) { OutlineTarget = std::move(target); }
    /// Flies on the arc to a fixed world pose in `duration` seconds.
    void MoveToPlace(engine::Vec3 destination, engine::Quat rotation, float duration, float arcHeight,
                     std::function<void()> callback);

    engine::Ref<engine::SceneObject> OutlineTarget;

private:
    ::ProductType _productType = ::ProductType::NoType;
};
