/*
 * Turns models into scene objects and gives them colliders, and builds canvases and labels that
 * stand in the world. `Put` makes the object that draws a model, and its result can be passed to
 * `SolidBounds` to make it solid. `WorldCanvas` sets up the scale from metres to canvas units that
 * `WorldLabel` then relies on. No state is kept between calls.
 */
#include "content/templates/scenery.h"

#include "content/screens/ui_kit.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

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
    // A model without soft patches has no second mesh, so it gets one renderer only.
    if (model.transparent) {
        engine::Material soft;
        soft.transparent = true;
        soft.drawOrder = SOFT_DRAW_ORDER;
        object.Add<engine::MeshRenderer>(model.transparent, soft);
    }
    // Only the width is tested: a model with zero there gets no blob, whatever its other side.
    if (model.shadow.x > 0) {
        auto& blob = object.Add<engine::BlobShadow>();
        blob.size = model.shadow;
        // The longer side sets the blur: a shadow of 1 by 0.5 gets a softness of 0.6.
        blob.softness = std::max(model.shadow.x, model.shadow.y) * 0.6f;
        blob.opacity = BLOB_OPACITY;
    }
    return object;
}

// Reads the opaque mesh without a check, so the model must have one. Soft patches don't widen the
// box, and any hollow inside the bounds becomes solid too.
void SolidBounds(engine::SceneObject& object, const Model& model) {
    const engine::Bounds b = model.opaque->GetBounds();
    auto& box = object.Add<engine::BoxCollider>();
    box.SetCenter(b.Center());
    box.SetSize(b.Size());
}

// The child object itself is moved to the centre, so its collider needs no offset of its own.
void SolidBox(std::string name, engine::Transform& parent, engine::Vec3 centre, engine::Vec3 size) {
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name), &parent);
    object.GetTransform().SetLocalPosition(centre);
    object.Add<engine::BoxCollider>().SetSize(size);
}

// `place.scale` is ignored here, so callers that need it must apply it themselves.
void Local(engine::Transform& t, const Place& place) {
    t.SetLocalPosition(place.position);
    t.SetLocalEulerAngles(place.eulerDegrees);
}

engine::BoxCollider& AddBox(engine::SceneObject& object, engine::Vec3 centre, engine::Vec3 size, bool trigger) {
    auto& box = object.Add<engine::BoxCollider>();
    box.SetCenter(centre);
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
}

engine::RectTransform& WorldCanvas(std::string name, engine::Transform& parent, const Place& place, engine::Vec2 size) {
    engine::RectTransform& rect = engine::CreateUiObject(std::move(name), &parent);
    rect.Owner().Add<engine::Canvas>().mode = engine::Canvas::Mode::World;
    // The size grows by `WORLD_UNITS` and the scale below shrinks it back: 0.436 by 0.256 metres
    // becomes 436 by 256 units, drawn at a thousandth. Changing one without the other would change
    // the canvas's size in the world.
    rect.SetSizeDelta(size * WORLD_UNITS);
    Local(rect.GetTransform(), place);
    rect.GetTransform().SetLocalScale(engine::Vec3(1 / WORLD_UNITS));
    return rect;
}

engine::Text& WorldLabel(engine::RectTransform& canvas, std::string name, engine::Vec2 at, engine::Vec2 size,
                         float fontSize, engine::Color color, engine::TextAnchor alignment, std::string_view text) {
    engine::RectTransform& rect = engine::CreateUiObject(std::move(name), &canvas.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return kit::Label(rect, text, fontSize, color, alignment);
}

} // namespace content::scenery
