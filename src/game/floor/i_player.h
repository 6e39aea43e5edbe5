#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <functional>

namespace engine {
class Component;
class Transform;
} // namespace engine
class BoxContainer;

/// What the shop floor needs of the player character: the box in its hands and the moves that
/// take, put back and drop a box or walk to a stand point.
class IPlayer {
public:
    /// By default the player character of the level, through `PlayerFloorAdapter`.
    static IPlayer* Instance;

    virtual ~IPlayer() = default;
    [[nodiscard]] virtual engine::Transform& PlayerTransform() const = 0;
    [[nodiscard]] virtual bool HasContainer() const = 0;
    /// The carried box, or null.
    [[nodiscard]] virtual engine::Ref<BoxContainer> Container() const = 0;
    /// False while the take/throw delay after a throw runs.
    [[nodiscard]] virtual bool CanTakeContainer() const = 0;
    /// True while a box flies to the hands, onto a place or into the bin.
    [[nodiscard]] virtual bool IsContainerMoving() const = 0;
    virtual void TakeContainer(BoxContainer& box) = 0;
    /// Puts the carried box onto `place`; `done` runs when it has landed.
    virtual void PlaceBackTo(engine::Transform& place, std::function<void()> done) = 0;
    virtual void DropContainer(engine::Transform& target) = 0;
    /// Walks to `position` and turns to `lookDirection` over `duration` seconds; ignored while
    /// such a move runs.
    virtual void MoveAndRotateTo(engine::Vec3 position, engine::Vec3 lookDirection, float duration) = 0;
    /// `unit` asks for the carried box to be held low while its shelves take it, so that they show
    /// above the box; the box comes back up once no unit asks.
    virtual void HoldBoxLow(engine::Component& /*unit*/, bool /*low*/) {}
};
