#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/framework/storage/game_storage.h"

namespace engine {
class Transform;
}
class BoxContainer;

namespace Core::Factories {

/// Makes boxes from each product's box template, with rotation frozen and a solid collider.
/// A product without a box template cannot be made: creating it throws.
class BoxContainerFactory {
public:
    engine::Ref<BoxContainer> Create(ProductType type, engine::Transform& spawnPlace, engine::Transform* container);
    engine::Ref<BoxContainer> Create(const GameStorage::BoxData& data, engine::Transform& spawnPlace,
                                     engine::Transform* container);
    engine::Ref<BoxContainer> Create(ProductType type, engine::Vec3 position, engine::Quat rotation,
                                     engine::Transform* container);
    engine::Ref<BoxContainer> Create(const GameStorage::BoxData& data, engine::Vec3 position, engine::Quat rotation,
                                     engine::Transform* container);
};

} // namespace Core::Factories
