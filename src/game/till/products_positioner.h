#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/framework/game_enums.h"

#include <vector>

namespace engine {
class Transform;
}
class ContainerProduct;

/// How one product lies on the belt: its local rotation there.
struct BeltRotationPreset {
    ::ProductType ProductType = ::ProductType::NoType;
    engine::Vec3 EulerRotation{0}; ///< Degrees.
};

/// Lines a shopper's products up on the belt: the first at the anchor, each next one behind the
/// one before, touching it with a small gap. Its forward direction is the lining-up direction.
class ProductsPositioner final : public engine::Component {
public:
    float additionalOffset = 0; ///< Metres between neighbouring products.
    /// Where the first product goes; a child of the belt.
    engine::Transform* _anchorPosition = nullptr;
    std::vector<BeltRotationPreset> _rotationPresets;

    void GeneratePositions(const std::vector<engine::Ref<ContainerProduct>>& products);
    /// The product's half length along the belt, metres: half its box collider's size along the
    /// product axis that lies along this positioner's forward; 0 without a box collider.
    [[nodiscard]] float SelectExtent(const engine::Transform& product) const;

private:
    [[nodiscard]] engine::Quat PresetRotation(::ProductType product) const;

    std::vector<engine::Ref<ContainerProduct>> _products;
};
