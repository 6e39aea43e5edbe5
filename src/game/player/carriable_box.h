#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

/// What the player needs of a box it carries. The shop floor's product box implements it on its
/// own component, so the player can tell a destroyed box from a live one.
class ICarriableBox {
public:
    virtual ~ICarriableBox() = default;

    /// The box's component; its object is what the player parents, layers and destroys.
    [[nodiscard]] virtual engine::Component& BoxComponent() = 0;
    /// The object of the box's trigger volume, kept on "Default"; null when the box has none.
    [[nodiscard]] virtual engine::SceneObject* TriggerZoneObject() = 0;
    [[nodiscard]] virtual bool HasItems() const = 0;
    /// Raised when the last product has been taken out.
    [[nodiscard]] virtual engine::CallbackList<>& Unloaded() = 0;
    /// Flies the box on its arc to `target` (followed as it moves) in `time` seconds, then calls back.
    virtual void FlyByArc(float time, engine::Transform& target, std::function<void()> callback) = 0;
    virtual void OpenBox() = 0;
    /// Detaches the box and pushes it away along the player's forward direction tilted upwards.
    virtual void Throw() = 0;
};
