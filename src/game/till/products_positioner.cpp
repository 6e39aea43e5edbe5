/*
 * Places products in a row by setting each one's rotation and then stepping back from its
 * neighbour by both half lengths and the gap. The belt uses the same SelectExtent to know how far
 * to advance, so spacing and movement rest on one measure.
 */
#include "game/till/products_positioner.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/floor/container_product.h"

#include <cmath>

namespace {

constexpr float COLLINEAR_TOLERANCE = 0.01f;

bool Collinear(engine::Vec3 a, engine::Vec3 b) {
    // For unit vectors the dot product is 1 when they point the same way and -1 when opposite, and
    // both count. The tolerance accepts a tilt of about 8 degrees.
    const float dot = glm::dot(a, b);
    return std::abs(dot - 1) <= COLLINEAR_TOLERANCE || std::abs(dot + 1) <= COLLINEAR_TOLERANCE;
}

} // namespace

engine::Quat ProductsPositioner::PresetRotation(::ProductType product) const {
    for (const BeltRotationPreset& preset : _rotationPresets) {
        if (preset.ProductType == product) return engine::FromEuler(preset.EulerRotation);
    }
    return engine::Quat(1, 0, 0, 0);
}

void ProductsPositioner::GeneratePositions(const std::vector<engine::Ref<ContainerProduct>>& products) {
    _products = products;
    if (products.empty()) return;
    ContainerProduct& first = *products.front();
    if (_anchorPosition) first.GetTransform().SetLocalPosition(_anchorPosition->LocalPosition());
    first.GetTransform().SetLocalRotation(PresetRotation(first.ProductType()));
    const engine::Vec3 forward = GetTransform().Forward();
    for (std::size_t i = 0; i + 1 < products.size(); ++i) {
        engine::Transform& p = products[i]->GetTransform();
        engine::Transform& q = products[i + 1]->GetTransform();
        // The rotation must be set before SelectExtent is called, since it decides which side of
        // the box lies along the belt.
        q.SetLocalRotation(PresetRotation(products[i + 1]->ProductType()));
        // Half lengths of 0.1 and 0.2 with a gap of 0.02 put the centres 0.32 apart.
        q.SetPosition(p.Position() - forward * (SelectExtent(q) + SelectExtent(p) + additionalOffset));
    }
}

float ProductsPositioner::SelectExtent(const engine::Transform& product) const {
    const auto box = product.Owner().Get<engine::BoxCollider>();
    if (!box) return 0;
    const engine::Vec3 size = box->Size();
    const engine::Vec3 along = GetTransform().Forward();
    // A box of size (0.1, 0.2, 0.3) gives 0.15 when its forward axis lies along the belt and 0.1
    // when its up axis does.
    if (Collinear(product.Forward(), along)) return size.z / 2;
    if (Collinear(product.Up(), along)) return size.y / 2;
    if (Collinear(product.Right(), along)) return size.x / 2;
    return 0;
}
