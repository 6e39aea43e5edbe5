/*
 * Makes icons for the groceries by photographing their models. OnCreate sets up one small stage
 * per missing icon, asks its camera for a single picture and registers a sprite on that texture at
 * once, so the icon can be looked up before it is drawn. OnLateFrame then takes down the stages
 * whose picture has been rendered.
 */
#include "content/screens/product_icon_studio.h"

#include "content/models/groceries.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/application.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"
#include "game/framework/utils/resources.h"
#include "game/screens/screen_icons.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace content {

namespace {

/// Far below the shop and the street, out of reach of every game camera.
constexpr float STAGE_DEPTH = -1000;
/// Metres between two groceries on the stage.
constexpr float STAGE_SPACING = 20;
/// The share of the picture the grocery fills.
constexpr float FILL = 0.9f;

// The lower-case name is the key under which the icon is both looked up and stored. The lambda
// takes an unsigned char because tolower is undefined for negative values.
std::string IconName(Grocery g) {
    std::string name(GroceryName(g));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

} // namespace

void ProductIconStudio::OnCreate() {
    engine::Layers::Define(LAYER, "IconStudio");
    int index = 0;
    for (Grocery g : AllGroceries) {
        const std::string name = IconName(g);
        // An icon that already exists wins over the model. The index moves on only for stages
        // really built, so they stand at 0, 20, 40 without gaps.
        if (ScreenIcons::Find(name)) continue;
        engine::SceneObject& stage = engine::SceneObject::Create("Stage " + name);
        stage.GetTransform().SetPosition({STAGE_SPACING * static_cast<float>(index++), STAGE_DEPTH, 0});
        const Model model = GroceryModel(g);
        // A three-quarter view: turned a little to the left, seen a little from above.
        engine::SceneObject& item = engine::SceneObject::Create(name, &stage.GetTransform());
        item.GetTransform().SetLocalEulerAngles({0, -20, 0});
        item.Add<engine::MeshRenderer>(model.opaque);
        if (model.transparent) {
            engine::Material soft;
            soft.transparent = true;
            item.Add<engine::MeshRenderer>(model.transparent, soft);
        }
        item.SetLayer(LAYER, true);

        // The opaque mesh alone sets the framing, so each model needs one, and transparent parts
        // do not widen the view.
        const engine::Bounds b = model.opaque->GetBounds();
        const float extent = std::max({b.Size().x, b.Size().y, b.Size().z});
        engine::SceneObject& eye = engine::SceneObject::Create("Eye", &stage.GetTransform());
        const engine::Quat look = engine::FromEuler({14, 0, 0});
        eye.GetTransform().SetLocalRotation(look);
        // The eye backs away from the centre against its own view direction. For an extent of 0.2
        // it stands 1.8 away with the far plane at 4, and the view is 0.2 / 0.9 = 0.222 high, so
        // the grocery takes up 90 percent of it.
        eye.GetTransform().SetLocalPosition(b.Center() - look * engine::Vec3(0, 0, 4 * extent + 1));
        auto& camera = eye.Add<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 0.5f * extent / FILL;
        camera.nearClip = 0.01f;
        camera.farClip = 10 * extent + 2;
        camera.clearMode = engine::ClearMode::SolidColor;
        // Transparent around the grocery; colours are premultiplied, so transparent is black.
        camera.backgroundColor = engine::Color::Rgb(0, 0, 0, 0);
        camera.cullingMask = engine::Layers::Bit(LAYER);
        camera.targetTexture = std::make_shared<engine::RenderTexture>(SIZE, SIZE);
        // Disabled, the camera does not draw every frame; the call below asks for one picture.
        camera.SetEnabled(false);
        camera.Render();

        auto sprite = std::make_shared<engine::Sprite>(engine::Sprite::Whole(camera.targetTexture->GetTexture()));
        sprite->pixelsPerUnit = 1;
        Resources::AddAsset<engine::Sprite>(std::string(ScreenIcons::FOLDER), name, std::move(sprite));
        _stage.push_back({&stage, camera.targetTexture});
    }
}

void ProductIconStudio::OnLateFrame() {
    std::erase_if(_stage, [](const Stage& stage) {
        // A picture not yet rendered keeps its stage, which is tried again next frame.
        if (stage.picture->RenderCount() == 0) return false;
        if (stage.object) engine::Destroy(*stage.object);
        return true;
    });
}

} // namespace content
