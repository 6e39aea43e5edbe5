#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <cstdint>

namespace engine {
class BoxCollider;
}
class Customer;

/// A box-shaped area that customers walk into: the store entrance, or the place in front of a
/// shelf unit. Its box collider is a trigger that customers' trackers notice.
class CustomerDestinationArea final : public engine::Component {
public:
    std::uint32_t _layerMask = engine::Layers::All; ///< The layers the overlap test looks at.

    /// A point drawn uniformly, axis by axis, inside the collider's world bounds.
    [[nodiscard]] engine::Vec3 GeneratePoint() const;
    /// Whether the customer's object has a collider inside the area now.
    [[nodiscard]] bool CheckCustomerOverlap(const Customer& customer) const;
    [[nodiscard]] engine::BoxCollider* Area() const { return _area.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::BoxCollider> _area;
};
