#include "content/templates/scenery.h"

#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace content::scenery {

namespace {

/// Soft patches (glass, baked shadows) draw over the opaque world, back to front.
constexpr int SOFT_DRAW_ORDER = 3000;
constexpr float BLOB_OPACITY = 0.32f;

} // namespace

engine::SceneObject& Put(std::string name, engine::Transform& parent, const Model& model, const Place& place) {
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name), &parent);
    engine::Transform& t = object.GetTransform();
    t.SetLocalPosition(place.position);
    t.SetLocalEulerAngles(place.eulerDegrees);
    t.SetLocalScale(engine::Vec3(place.scale));
    object.Add<engine::MeshRenderer>(model.opaque);
    if (model.transparent) {
        engine::Material soft;
        soft.transparent = true;
        soft.drawOrder = SOFT_DRAW_ORDER;
        object.Add<engine::MeshRenderer>(model.transparent, soft);
    }
    if (model.shadow.x > 0) {
        auto& blob = object.Add<engine::BlobShadow>();
        blob.size = model.shadow;
        blob.softness = std::max(model.shadow.x, model.shadow.y) * 0.6f;
        blob.opacity = BLOB_OPACITY;
    }
    return object;
}

void SolidBounds(engine::SceneObject& object, const Model& model) {
    const engine::Bounds b = model.opaque->GetBounds();
    auto& box = object.Add<engine::BoxCollider>();
    box.SetCenter(b.Center());
    box.SetSize(b.Size());
}

void SolidBox(std::string name, engine::Transform& parent, engine::Vec3 centre, engine::Vec3 size) {
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name), &parent);
    object.GetTransform().SetLocalPosition(centre);
    object.Add<engine::BoxCollider>().SetSize(size);
}

} // namespace content::scenery
