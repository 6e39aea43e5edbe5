#include "content/models/shelf_units.h"
#include "content/models/shop_props.h"
#include "content/models/shop_room.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/scenery.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_brain.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/scene.h"
#include "game/debug/buttons_controller.h"
#include "game/framework/utils/debug.h"

#include <string>

namespace content {

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr float EYE_HEIGHT = 1.6f;  ///< Metres above the floor.
constexpr float EYE_PITCH = 10;     ///< Degrees down, so the floor and the shelves share the view.
constexpr float FIELD_OF_VIEW = 70; ///< Vertical, degrees.
constexpr float WALL = 0.2f;        ///< Thickness of the walls' colliders, metres, outside the room.
constexpr float DOOR_WIDTH = 1.3f;  ///< The opening in the glass front, metres, centred on the entrance.
const engine::Color BehindTheStreet = engine::Color::Hex("#9ADBFF");

void DayLight() {
    if (engine::GraphicsModule* graphics = engine::GraphicsModule::Current()) graphics->light = engine::Lighting::Day();
}

/// The player's eye where the player starts, looking into the shop towards the glass front.
void PlayerEye(engine::Scene& scene, const Model& room) {
    SceneObject& eye = scene.CreateRoot("Main Camera");
    eye.SetTag("MainCamera");
    const Place start = room.At("player");
    eye.GetTransform().SetPosition(start.position + Vec3(0, EYE_HEIGHT, 0));
    eye.GetTransform().SetEulerAngles({EYE_PITCH, start.eulerDegrees.y, 0});
    auto& camera = eye.Add<engine::Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.nearClip = 0.05f;
    camera.farClip = 120;
    camera.clearMode = engine::ClearMode::SolidColor;
    camera.backgroundColor = BehindTheStreet;
}

/// The floor and the walls as solids; the glass front leaves the doorway open.
void RoomSolids(Transform& shop, const Model& room) {
    constexpr float W = ShopWidth;
    constexpr float D = ShopDepth;
    constexpr float H = ShopHeight;
    scenery::SolidBox("Floor", shop, {0, -0.05f, 0}, {W, 0.1f, D});
    scenery::SolidBox("Left wall", shop, {-W / 2 - WALL / 2, H / 2, 0}, {WALL, H, D + 2 * WALL});
    scenery::SolidBox("Right wall", shop, {W / 2 + WALL / 2, H / 2, 0}, {WALL, H, D + 2 * WALL});
    scenery::SolidBox("Back wall", shop, {0, H / 2, -D / 2 - WALL / 2}, {W, H, WALL});
    const float doorLeft = room.At("entrance").position.x - DOOR_WIDTH / 2;
    const float doorRight = doorLeft + DOOR_WIDTH;
    const float front = D / 2 + WALL / 2;
    scenery::SolidBox("Front left", shop, {(-W / 2 + doorLeft) / 2, H / 2, front}, {doorLeft + W / 2, H, WALL});
    scenery::SolidBox("Front right", shop, {(doorRight + W / 2) / 2, H / 2, front}, {W / 2 - doorRight, H, WALL});
}

SceneObject& Shop(engine::Scene& scene, const Model& room) {
    SceneObject& shop = scene.CreateRoot("Shop");
    scenery::Put("Room", shop.GetTransform(), room);
    RoomSolids(shop.GetTransform(), room);
    return shop;
}

/// The nine shelf units at their places, all inactive until bought, each a solid the size of its model.
void ShelfUnits(Transform& shop, const Model& room) {
    SceneObject& units = SceneObject::Create("Units", &shop);
    const std::pair<UnitKind, const char*> kinds[] = {
        {UnitKind::Fruits, "fruits"}, {UnitKind::Staple, "staple"}, {UnitKind::Freezer, "freezer"}};
    for (const auto& [kind, name] : kinds) {
        const Model model = ShelfUnit(kind);
        for (int i = 0; i < 3; ++i) {
            const std::string place = std::string("unit.") + name + "." + std::to_string(i);
            SceneObject& unit = scenery::Put(place, units.GetTransform(), model, room.At(place));
            scenery::SolidBounds(unit, model);
            unit.SetActive(false);
        }
    }
}

/// The till counter with its register and card terminal, by the glass front.
void Till(Transform& shop, const Model& room) {
    const Model counter = TillCounter();
    SceneObject& till = scenery::Put("Till", shop, counter, room.At("till"));
    scenery::SolidBounds(till, counter);
    scenery::Put("Register", till.GetTransform(), CashRegister(), counter.At("register"));
    scenery::Put("Terminal", till.GetTransform(), CardTerminal(), counter.At("terminal"));
}

void Props(Transform& shop, const Model& room) {
    const Model storage = BoxStorage();
    scenery::SolidBounds(scenery::Put("Box storage", shop, storage, room.At("storage")), storage);
    const Model bin = Bin();
    scenery::SolidBounds(scenery::Put("Bin", shop, bin, room.At("bin")), bin);
    scenery::Put("Open sign", shop, OpenSign(), room.At("openSign"));
}

/// One bake over the shop and the pavement, with every unit's footprint in it, grown from the door.
void Walkways(engine::Scene& scene, const Model& room) {
    auto& surface = scene.CreateRoot("NavMesh").Add<engine::NavMeshSurface>();
    surface.seeds = {room.At("entrance").position};
    surface.Build();
}

/// The testers' viewpoints, switched from the HUD's camera panel: the player's eye, the whole shop
/// from above the back wall, the till, and the front from the street. Debug mode only.
void DebugCameras(engine::Scene& scene, const Model& room) {
    SceneObject* eye = scene.Find("Main Camera");
    if (!eye) return;
    eye->Add<engine::CameraBrain>().blendTime = 0.4f;
    auto& switcher = scene.CreateRoot("Debug cameras").Add<ButtonsController>();
    auto add = [&](const char* name, Vec3 position, engine::Quat rotation) {
        SceneObject& object = SceneObject::Create(name, &switcher.GetTransform());
        object.GetTransform().SetPositionAndRotation(position, rotation);
        auto& camera = object.Add<engine::VirtualCamera>();
        camera.lens.fieldOfView = FIELD_OF_VIEW;
        camera.lens.nearClip = 0.05f;
        camera.lens.farClip = 120;
        switcher._cams.emplace_back(&camera);
        switcher._camNames.emplace_back(name);
    };
    auto look = [](Vec3 from, Vec3 to) { return engine::LookRotation(to - from); };
    // The eye's own place, apart from the eye, so that the way back blends to a fixed point.
    add("Player", eye->GetTransform().Position(), eye->GetTransform().Rotation());
    const Vec3 corner(-ShopWidth / 2 + 0.6f, ShopHeight - 0.35f, -ShopDepth / 2 + 0.6f);
    add("Shop", corner, look(corner, {1.5f, 0.2f, 2.5f}));
    const Vec3 till = room.At("till").position;
    const Vec3 behind = till + Vec3(-1.6f, 2.3f, -2.2f);
    add("Till", behind, look(behind, till + Vec3(0, 0.9f, 0)));
    const Vec3 street = room.At("exit").position + Vec3(0, 2.2f, 5.5f);
    add("Street", street, look(street, room.At("entrance").position + Vec3(0, 1, 0)));
}

} // namespace

void BuildLevelScene(engine::Scene& scene) {
    const Model room = ShopRoom();
    DayLight();
    PlayerEye(scene, room);
    SceneObject& shop = Shop(scene, room);
    ShelfUnits(shop.GetTransform(), room);
    Till(shop.GetTransform(), room);
    Props(shop.GetTransform(), room);
    Walkways(scene, room);
    if (Debug::Enabled()) DebugCameras(scene, room);
}

} // namespace content
