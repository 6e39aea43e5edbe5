/*
 * Looks up the product's template name in the config, builds the object tree from its recipe and
 * prepares the body and collider. The overloads that take a transform read its pose and pass it
 * on, and those that take saved data build a full box by product first and then trim it.
 */
#include "game/floor/box_container_factory.h"

#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/floor/box_container.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/utils/resources.h"

#include <stdexcept>

namespace Core::Factories {

engine::Ref<BoxContainer> BoxContainerFactory::Create(ProductType type, engine::Transform& spawnPlace,
                                                      engine::Transform* container) {
    return Create(type, spawnPlace.Position(), spawnPlace.Rotation(), container);
}

engine::Ref<BoxContainer> BoxContainerFactory::Create(const GameStorage::BoxData& data, engine::Transform& spawnPlace,
                                                      engine::Transform* container) {
    return Create(data, spawnPlace.Position(), spawnPlace.Rotation(), container);
}

engine::Ref<BoxContainer> BoxContainerFactory::Create(ProductType type, engine::Vec3 position, engine::Quat rotation,
                                                      engine::Transform* container) {
    const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
    const std::string name = products ? products->GetContainer(type) : std::string();
    // A missing config and a product without a template name both end as a null entry, so one
    // check covers them.
    const Resources::Entry* entry = name.empty() ? nullptr : Resources::FindTemplate(name);
    if (!entry || !entry->recipe) throw std::runtime_error(engine::Format("No box template for {0}", ToString(type)));
    engine::SceneObject& root = engine::BuildTree(entry->name, entry->recipe, container);
    // The pose is set once the tree is built under its container, as position and rotation are
    // those of the spawn place and not offsets from the container.
    root.GetTransform().SetPositionAndRotation(position, rotation);
    auto box = root.Get<BoxContainer>();
    if (!box) throw std::runtime_error(engine::Format("Box template {0} has no box", name));
    // With rotation frozen, a thrown or bumped box can shift but physics cannot tip it over.
    if (const auto body = root.Get<engine::Rigidbody>())
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // A solid collider lets the box rest on surfaces; as a trigger it would only report overlaps
    // and fall through.
    if (const auto collider = root.Get<engine::BoxCollider>()) collider->SetTrigger(false);
    return box;
}

engine::Ref<BoxContainer> BoxContainerFactory::Create(const GameStorage::BoxData& data, engine::Vec3 position,
                                                      engine::Quat rotation, engine::Transform* container) {
    auto box = Create(data.ProductType, position, rotation, container);
    // The box is not null here, since the overload above throws on failure. Only the amount takes
    // effect: the product was already settled by the choice of template.
    box->ApplyData(data);
    return box;
}

} // namespace Core::Factories
