#include "content/models/shelf_units.h"
#include "content/models/shop_props.h"
#include "content/models/shop_room.h"
#include "content/scenes/scene_builders.h"
#include "content/templates/floor_templates.h"
#include "content/templates/player_template.h"
#include "content/templates/scenery.h"
#include "content/templates/till_templates.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_brain.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "game/customers/customer_destination_area.h"
#include "game/customers/customer_exit_point.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/debug/buttons_controller.h"
#include "game/economy/progression_system.h"
#include "game/floor/box_storage.h"
#include "game/floor/hold_interactor.h"
#include "game/floor/interaction_ray.h"
#include "game/floor/item_storage.h"
#include "game/floor/market_enter.h"
#include "game/floor/product_points.h"
#include "game/floor/sign_board.h"
#include "game/floor/tap_interactor.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/utils/debug.h"
#include "game/player/game_cameras.h"
#include "game/till/cash_desk_system.h"

#include <string>

namespace content {

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr float DEBUG_FIELD_OF_VIEW = 60; ///< Vertical, degrees, of the testers' fixed viewpoints.
constexpr float WALL = 0.2f;              ///< Thickness of the walls' colliders, metres, outside the room.
constexpr float DOOR_WIDTH = 1.3f;        ///< The opening in the glass front, metres, centred on the entrance.
constexpr int GLOW_DRAW_ORDER = 3001;     ///< Over the other see-through things: shadows and glass.
const engine::Color BehindTheStreet = engine::Color::Hex("#9ADBFF");

void DayLight() {
    if (engine::GraphicsModule* graphics = engine::GraphicsModule::Current()) graphics->light = engine::Lighting::Day();
}

/// The real camera, which follows whichever virtual camera is live, and the player whose eye is
/// the game's camera; the taps and holds reach from that eye.
void PlayerAndCameras(engine::Scene& scene, const Model& room) {
    SceneObject& rig = scene.CreateRoot("Main Camera");
    rig.SetTag("MainCamera");
    auto& camera = rig.Add<engine::Camera>();
    camera.clearMode = engine::ClearMode::SolidColor;
    camera.backgroundColor = BehindTheStreet;
    auto& brain = rig.Add<engine::CameraBrain>();

    SceneObject& player = BuildPlayer(scene, room.At("player"));
    SceneObject& cameras = scene.CreateRoot("Cameras");
    cameras.SetActive(false);
    auto& gameCameras = cameras.Add<GameCameras>();
    gameCameras._gameCamera = player.GetTransform().Find("CameraPlace/Camera")->Owner().Get<engine::VirtualCamera>();
    gameCameras._cameraRig = &brain;
    cameras.SetActive(true);

    SceneObject& interactors = scene.CreateRoot("Interactors");
    interactors.Add<TapInteractor>().Configure(InteractionMask(), INTERACTION_REACH);
    interactors.Add<HoldInteractor>().Configure(InteractionMask(), INTERACTION_REACH);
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
    // The doorway is the shoppers' way in and out; the player keeps to the shop floor.
    scenery::SolidBox("Doorway", shop, {(doorLeft + doorRight) / 2, H / 2, front}, {DOOR_WIDTH, H, WALL});
    shop.Find("Doorway")->Owner().SetLayer(PlayerOnlyLayer);
}

SceneObject& Shop(engine::Scene& scene, const Model& room) {
    SceneObject& shop = scene.CreateRoot("Shop");
    scenery::Put("Room", shop.GetTransform(), room);
    RoomSolids(shop.GetTransform(), room);
    return shop;
}

/// The nine shelf units at their places, all inactive until bought, listed by the product points.
void ShelfUnits(Transform& shop, const Model& room, ProductPoints& points) {
    SceneObject& units = SceneObject::Create("Units", &shop);
    const std::pair<UnitKind, const char*> kinds[] = {
        {UnitKind::Fruits, "fruits"}, {UnitKind::Staple, "staple"}, {UnitKind::Freezer, "freezer"}};
    std::vector<engine::Ref<ItemStorage>> list;
    for (const auto& [kind, name] : kinds) {
        for (int i = 0; i < 3; ++i) {
            const std::string place = std::string("unit.") + name + "." + std::to_string(i);
            ItemStorage& unit = BuildShelfUnit(place, units.GetTransform(), kind, room.At(place));
            unit.Owner().SetActive(false);
            list.emplace_back(&unit);
        }
    }
    points.SetPoints(std::move(list));
}

/// The street's renderers, which the working day tints with the dusk; the environment scene, loaded
/// before any level, holds them.
void StreetAtDusk(WorkingDaySystem& day) {
    const engine::Scene* environment =
        engine::Application::Get().Scenes().GetByBuildIndex(EngineConstants::ENVIRONMENT_LEVEL_INDEX);
    engine::SceneObject* street = environment ? environment->Find("Environment/Street") : nullptr;
    if (street) day.street = street->GetAllInChildren<engine::MeshRenderer>(true);
}

/// The lamps' glow and the street's lit windows, faded in by the working day as it darkens. One
/// see-through renderer; it starts unseen, as the day does.
void LightsAtDusk(engine::Transform& shop, WorkingDaySystem& day) {
    static const Model lights = DuskLights();
    SceneObject& object = SceneObject::Create("Dusk lights", &shop);
    engine::Material glow;
    glow.transparent = true;
    glow.drawOrder = GLOW_DRAW_ORDER;
    glow.color = engine::Color::White.WithAlpha(0);
    day.lights.emplace_back(&object.Add<engine::MeshRenderer>(lights.transparent, glow));
}

/// The game systems of the level under their registry. The working day comes first: it restores
/// the saved clock time, which the restores of progression and the box storage record again.
SceneObject& Systems(engine::Scene& scene, const Model& room) {
    SceneObject& root = scene.CreateRoot("Systems");
    root.SetActive(false);
    root.Add<SystemLocator::SystemsScope>();
    StreetAtDusk(SceneObject::Create("Working day", &root.GetTransform()).Add<WorkingDaySystem>());
    SceneObject::Create("Progression", &root.GetTransform()).Add<ProgressionSystem>();
    SceneObject::Create("Customers", &root.GetTransform()).Add<CustomerSystem>();
    BuildCashDesk(root.GetTransform(), room.At("till"));
    BuildBoxStorage(root.GetTransform(), room.At("storage"));
    SceneObject::Create("Product points", &root.GetTransform()).Add<ProductPoints>();
    return root;
}

/// The bin and the door's sign, which the working day (and the tutorials through it) reach.
void Props(Transform& shop, const Model& room, WorkingDaySystem& day) {
    BuildBin(shop, room.At("bin"));
    day.SetSignBoard(&BuildSignBoard(shop, room.At("openSign")));
    LightsAtDusk(shop, day);
}

/// An object at a place, with a trigger box `size` metres standing on the floor there.
SceneObject& Trigger(std::string name, engine::Scene& scene, const Place& place, Vec3 size) {
    SceneObject& object = scene.CreateRoot(std::move(name));
    object.GetTransform().SetPosition(place.position);
    object.GetTransform().SetEulerAngles(place.eulerDegrees);
    auto& box = object.Add<engine::BoxCollider>();
    box.SetCenter({0, size.y / 2, 0});
    box.SetSize(size);
    box.SetTrigger(true);
    return object;
}

SceneObject& Marker(std::string name, engine::Scene& scene, Vec3 position, Vec3 eulerDegrees = Vec3(0)) {
    SceneObject& object = scene.CreateRoot(std::move(name));
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(eulerDegrees);
    return object;
}

/// Where people come from and go: the spawn point and the exit on the pavement, the entrance
/// area inside the door, the ends of the street and the containers of shoppers and passers-by.
/// The walkable mesh is baked from the spawn point and the entrance when the customers start.
void CustomerPlaces(engine::Scene& scene, const Model& room, CustomerSystem& customers) {
    const Model street = Street();
    customers._customersContainer = &scene.CreateRoot("Shoppers");
    customers._passerByContainer = &scene.CreateRoot("Passers-by");
    customers.PasserByWay = {&Marker("Street start", scene, street.At("street.left").position),
                             &Marker("Street end", scene, street.At("street.right").position)};
    const Place& spawn = room.At("customers.spawn");
    customers._customerSpawnpoint = &Marker("Customer spawn", scene, spawn.position, spawn.eulerDegrees);
    SceneObject& entrance = Trigger("Store entrance", scene, room.At("entrance"), {1.1f, 2, 1.0f});
    customers.StoreDestination = &entrance.Add<CustomerDestinationArea>();
    entrance.Add<MarketEnter>();
    SceneObject& exit = Trigger("Customer exit", scene, room.At("customers.exit"), {1.0f, 2, 1.0f});
    exit.Add<CustomerExitPoint>().cashDesk = &customers;
    customers._customersExitPoint = &exit;
}

/// The testers' viewpoints, switched from the HUD's camera panel: the player's eye, the whole shop
/// from above the back wall, the till, and the front from the street. Debug mode only.
void DebugCameras(engine::Scene& scene, const Model& room) {
    SceneObject* rig = scene.Find("Main Camera");
    SceneObject* eye = scene.Find("Player/CameraPlace/Camera");
    if (!rig || !eye) return;
    rig->Get<engine::CameraBrain>()->blendTime = 0.4f;
    auto& switcher = scene.CreateRoot("Debug cameras").Add<ButtonsController>();
    // The player's own eye first, so that switching back returns to play.
    switcher._cams.emplace_back(eye->Get<engine::VirtualCamera>());
    switcher._camNames.emplace_back("Player");
    auto add = [&](const char* name, Vec3 position, engine::Quat rotation) {
        SceneObject& object = SceneObject::Create(name, &switcher.GetTransform());
        object.GetTransform().SetPositionAndRotation(position, rotation);
        auto& camera = object.Add<engine::VirtualCamera>();
        camera.lens.fieldOfView = DEBUG_FIELD_OF_VIEW;
        camera.lens.nearClip = 0.05f;
        camera.lens.farClip = 120;
        switcher._cams.emplace_back(&camera);
        switcher._camNames.emplace_back(name);
    };
    auto look = [](Vec3 from, Vec3 to) { return engine::LookRotation(to - from); };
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
    PlayerAndCameras(scene, room);
    SceneObject& shop = Shop(scene, room);
    SceneObject& systems = Systems(scene, room);
    ShelfUnits(shop.GetTransform(), room, *systems.GetTransform().Find("Product points")->Owner().Get<ProductPoints>());
    Props(shop.GetTransform(), room, *systems.GetTransform().Find("Working day")->Owner().Get<WorkingDaySystem>());
    CustomerPlaces(scene, room, *systems.GetTransform().Find("Customers")->Owner().Get<CustomerSystem>());
    // The registry is built when the systems wake, once everything they find is in place.
    systems.SetActive(true);
    if (Debug::Enabled()) DebugCameras(scene, room);
}

} // namespace content
