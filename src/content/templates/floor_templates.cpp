#include "content/templates/floor_templates.h"

#include "content/models/carton.h"
#include "content/models/palette.h"
#include "content/models/shelf_units.h"
#include "content/models/shop_props.h"
#include "content/screens/ui_kit.h"
#include "content/templates/scenery.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/customers/customer_destination_area.h"
#include "game/floor/arrow_indicator.h"
#include "game/floor/available_shelf_indicator.h"
#include "game/floor/box_container.h"
#include "game/floor/box_storage.h"
#include "game/floor/container_product.h"
#include "game/floor/container_spawn_place.h"
#include "game/floor/interaction_ray.h"
#include "game/floor/item_storage.h"
#include "game/floor/move_point.h"
#include "game/floor/outline_anim.h"
#include "game/floor/positions_preset.h"
#include "game/floor/price_view.h"
#include "game/floor/raise_marker.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/floor/trash_can.h"
#include "game/framework/utils/resources.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace content {

using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using namespace scenery;

namespace {

constexpr float TAG_UNITS = scenery::WORLD_UNITS;
constexpr float TAG_NAME_SIZE = 44;     ///< Canvas units of the bare tag (millimetres), long names fit smaller.
constexpr float TAG_PRICE_SIZE = 48;    ///< As the name's; the price is what a shopper looks for.
constexpr float TAG_THICKENING = .07f;  ///< Of the em: heavier than the screens' text, so it holds at a distance.
constexpr float ZONE_REACH = 3.0f;      ///< Metres in front of a unit, a bin or the pallet where the player handles it.
constexpr float ZONE_HEIGHT = 2.2f;     ///< Metres.
constexpr float ZONE_SIDE = 3.0f;       ///< Metres past each side of a unit, where its front is seen at a slant.
constexpr float FACING_REACH = 1.0f;    ///< Metres from a unit's middle within which facing either end counts.
constexpr float SHELF_RING_LEAN = 20;   ///< Degrees the target shelf's ring leans back, towards the goods.
constexpr float SHELF_HEIGHT = 0.34f;   ///< Height of a shelf's hold target above its floor, metres.
constexpr float ARROW_CLEARANCE = .35f; ///< Metres above a unit's top where its arrow bobs.
constexpr float PLACE_TAP_HEIGHT = .1f; ///< Metres: how high a free pallet place takes a tap.
const engine::Color TagInk = engine::Color::Hex("#3B3054");
const engine::Color PriceInk = engine::Color::Hex("#3B3054"); ///< Ink on the sunflower pill, read from afar.
const engine::Color SignInk = engine::Color::Hex("#FFFFFF");

/// The models that repeat, built once per run and shared by every copy.
struct ModelCache {
    std::map<Grocery, Model> closed, open, single;
    Model arrow;
    Model tag;
    std::map<UnitKind, Model> rings; ///< The target shelf's ring, one size to a kind of unit.

    static ModelCache& Get() {
        static ModelCache cache;
        return cache;
    }
    const Model& Closed(Grocery g) { return scenery::Cached(closed, g, ClosedBox); }
    const Model& Open(Grocery g) { return scenery::Cached(open, g, OpenBox); }
    const Model& Single(Grocery g) { return scenery::Cached(single, g, GroceryModel); }
    const Model& Ring(UnitKind kind, Vec3 shelfSize) {
        return scenery::CachedBy(rings, kind, [&] { return ShelfHighlight(shelfSize.x + .1f, SHELF_HEIGHT + .04f); });
    }
};

/// A pulsing outline on `object`, off until an interaction lights it.
engine::Outline& AddOutline(SceneObject& object) {
    auto& outline = object.Add<engine::Outline>();
    outline.SetEnabled(false);
    object.Add<OutlineAnim>();
    return outline;
}

/// A trigger zone child on the Default layer, so tap rays pass through it.
SceneObject& Zone(std::string name, Transform& parent, Vec3 centre, Vec3 size) {
    SceneObject& zone = SceneObject::Create(std::move(name), &parent);
    AddBox(zone, centre, size, true);
    return zone;
}

// ---- Boxes and items ---------------------------------------------------------------------

/// A box shows its closed carton, or its open one with the goods. The open carton stays active
/// and shrinks to nothing while closed, so that a box taken into the hands brings its goods onto
/// the hands' layer with it.
engine::ClipPtr ShowClip(bool open) {
    auto clip = std::make_shared<engine::AnimationClip>(open ? "Opened" : "Closed");
    clip->SetCurve("Closed", engine::ClipProperty::Active, engine::Curve::Constant(open ? 0.0f : 1.0f));
    const engine::Curve scale = engine::Curve::Constant(open ? 1.0f : 0.0f);
    clip->SetVectorCurves("Open", engine::ClipProperty::ScaleX, scale, scale, scale);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> BoxController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddTrigger("Open");
        c->AddState("Closed", ShowClip(false));
        c->AddState("Opened", ShowClip(true));
        c->AddTransition("Closed", "Opened").When("Open").Duration(0);
        return c;
    }();
    return controller;
}

/// One grocery that can be carried, shelved, taken and bought. Its model is a child, which is
/// also what the belt outlines.
void BuildItem(SceneObject& root, Grocery g) {
    const Model& model = ModelCache::Get().Single(g);
    SceneObject& body = scenery::Put("Model", root.GetTransform(), model);
    auto& item = root.Add<ContainerProduct>();
    item.SetItemType(ProductOf(g));
    item.SetOutlineTarget(&body);
    // Its size for lining it up on the checkout belt; switched off, so it never touches anything.
    const engine::Bounds bounds = model.opaque->GetBounds();
    AddBox(root, bounds.Center(), bounds.Size(), true).SetEnabled(false);
}

void BuildBox(SceneObject& root, Grocery g) {
    ModelCache& cache = ModelCache::Get();
    root.SetLayer(engine::Layers::Interactive);
    AddBox(root, {0, BoxSize.y / 2, 0}, BoxSize);
    root.Add<engine::Rigidbody>().SetKinematic(true);
    scenery::Put("Closed", root.GetTransform(), cache.Closed(g));
    // The goods sit in the open carton, so a closed box draws none of them.
    SceneObject& open = scenery::Put("Open", root.GetTransform(), cache.Open(g));
    open.GetTransform().SetLocalScale(Vec3(0));
    auto& shadow = root.Add<engine::BlobShadow>();
    shadow.size = {BoxSize.x, BoxSize.z};
    shadow.softness = .18f;
    shadow.opacity = .3f;
    shadow.onGround = true;
    SceneObject& zone = Zone("Zone", root.GetTransform(), {0, .4f, 0}, {1.8f, 2, 1.8f});
    std::vector<engine::Ref<ContainerProduct>> items;
    for (const Place& place : cache.Closed(g).All("items")) {
        SceneObject& o = SceneObject::Create(std::string(GroceryName(g)), &open.GetTransform());
        Local(o.GetTransform(), place);
        o.GetTransform().SetLocalScale(Vec3(place.scale));
        BuildItem(o, g);
        items.emplace_back(o.Get<ContainerProduct>());
    }
    root.Add<engine::Animator>(BoxController());
    auto& box = root.Add<BoxContainer>();
    box.Setup(ProductOf(g), &zone, std::move(items));
    box.SetOutline(&AddOutline(root));
}

void BuildArrow(SceneObject& root) {
    ModelCache& cache = ModelCache::Get();
    if (!cache.arrow.opaque) cache.arrow = ArrowMarker();
    SceneObject& mesh = scenery::Put("Arrow", root.GetTransform(), cache.arrow);
    root.Add<ArrowIndicator>().SetMesh(&mesh);
}

// ---- Shelf units ---------------------------------------------------------------------------

const char* SignText(UnitKind kind) {
    switch (kind) {
    case UnitKind::Fruits:
        return "Fresh";
    case UnitKind::Staple:
        return "Pantry";
    case UnitKind::Freezer:
        return "Chilled";
    }
    return "";
}

/// The tag of one shelf: the plate that lights up, its two texts and the cost-change marker,
/// tappable to set the price.
engine::Ref<PriceView> BuildTag(Transform& unit, const Model& model, int shelf) {
    ModelCache& cache = ModelCache::Get();
    if (!cache.tag.opaque) {
        engine::MeshBuilder m;
        BuildPriceTag(m, 1);
        cache.tag = Finish(m);
    }
    const std::string n = std::to_string(shelf);
    const Place& face = model.At("tag" + n);
    SceneObject& tag = SceneObject::Create("Tag " + n, &unit);
    tag.SetLayer(engine::Layers::Interactive);
    Local(tag.GetTransform(), face);
    // The tag is the bare plate scaled up to the unit's own, texts and tap box with it.
    tag.GetTransform().SetLocalScale(Vec3(face.scale));
    // The plate is baked into the shelf; this copy a millimetre in front is what the outline traces.
    // The texts lie in front of the plate's face and of its price pill, 7 mm out.
    SceneObject& plate = scenery::Put("Plate", tag.GetTransform(), cache.tag, {{0, 0, -.001f}, Vec3(0)});
    auto& outline = AddOutline(plate);
    const engine::Bounds bounds = cache.tag.opaque->GetBounds();
    AddBox(tag, bounds.Center(), glm::max(bounds.Size(), Vec3(.05f)));

    engine::RectTransform& canvas = WorldCanvas("Texts", tag.GetTransform(), {{0, 0, -.009f}, Vec3(0)}, {.4f, .1f});
    const Place& name = model.At("tag" + n + ".name");
    const Place& price = model.At("tag" + n + ".price");
    const auto toCanvas = [&](const Place& p) {
        const Vec3 local = glm::inverse(engine::FromEuler(face.eulerDegrees)) * (p.position - face.position);
        return Vec2(local.x, local.y) / face.scale * TAG_UNITS;
    };
    engine::Text& label =
        WorldLabel(canvas, "Name", toCanvas(name), {200, 70}, TAG_NAME_SIZE, TagInk, engine::TextAnchor::MiddleCenter);
    label.SetBestFit(true, TAG_NAME_SIZE * .7f, TAG_NAME_SIZE);
    engine::Text& value = WorldLabel(canvas, "Price", toCanvas(price), {150, 70}, TAG_PRICE_SIZE, PriceInk,
                                     engine::TextAnchor::MiddleCenter);
    value.SetBestFit(true, TAG_PRICE_SIZE * .7f, TAG_PRICE_SIZE);
    label.SetThickening(TAG_THICKENING);
    value.SetThickening(TAG_THICKENING);
    engine::RectTransform& markerRect = engine::CreateUiObject("Cost change", &canvas.GetTransform());
    markerRect.SetSizeDelta({56, 56});
    markerRect.SetAnchoredPosition(toCanvas(price) + Vec2(0, 78));
    auto& marker = markerRect.Owner().Add<RaiseMarker>();
    auto& image = markerRect.Owner().Add<engine::Image>();
    marker.Setup(&image, kit::LoadIcon("cost_up", {56, 56}), kit::LoadIcon("cost_down", {56, 56}));
    markerRect.Owner().SetActive(false);

    auto& view = tag.Add<PriceView>();
    view.Setup(&label, &value, &marker, &outline);
    return &view;
}

/// One shelf: its hold target, a preset of places for each grocery of the unit, and its tag.
engine::Ref<Shelf> BuildShelf(Transform& unit, const Model& model, UnitKind kind, int index, Vec3 size) {
    const std::string n = std::to_string(index);
    SceneObject& o = SceneObject::Create("Shelf " + n, &unit);
    o.SetLayer(engine::Layers::Interactive);
    const Place& floor = model.At("shelf" + n);
    Local(o.GetTransform(), floor);
    AddBox(o, {0, SHELF_HEIGHT / 2, 0}, {size.x, SHELF_HEIGHT, size.z});
    const engine::Quat toShelf = glm::inverse(engine::FromEuler(floor.eulerDegrees));
    std::vector<engine::Ref<PositionsPreset>> presets;
    std::vector<engine::Ref<SceneObject>> first;
    for (Grocery g : UnitGroceries(kind)) {
        SceneObject& p = SceneObject::Create(std::string(GroceryName(g)), &o.GetTransform());
        std::vector<engine::Ref<SceneObject>> places;
        for (const Place& place : model.All(ShelfPlaces(index, g))) {
            SceneObject& spot = SceneObject::Create("Place", &p.GetTransform());
            spot.GetTransform().SetLocalPosition(toShelf * (place.position - floor.position));
            spot.GetTransform().SetLocalRotation(toShelf * engine::FromEuler(place.eulerDegrees));
            spot.GetTransform().SetLocalScale(Vec3(place.scale));
            places.emplace_back(&spot);
        }
        if (first.empty()) first = places;
        auto& preset = p.Add<PositionsPreset>();
        preset.Setup(ProductOf(g), std::move(places));
        presets.emplace_back(&preset);
    }
    auto& shelf = o.Add<Shelf>();
    shelf.Setup(std::move(first), BuildTag(unit, model, index), std::move(presets));
    // A shelf that can take the carried box shows a ring round its front; the ring is the
    // highlight itself, so its own outline pass stays off.
    SceneObject& ring = scenery::Put("Highlight", o.GetTransform(), ModelCache::Get().Ring(kind, size),
                                     {{0, SHELF_HEIGHT / 2 - .04f, -(size.z / 2 + .03f)}, Vec3(SHELF_RING_LEAN, 0, 0)});
    auto& ringOutline = ring.Add<engine::Outline>();
    ringOutline.SetEnabled(false);
    ring.SetActive(false);
    shelf.SetOutline(&ringOutline, {}, false);
    return &shelf;
}

const Model& PlaceMat() {
    static const Model mat = [] {
        engine::MeshBuilder m;
        m.At({0, .006f, 0}, Vec3(0), [&] {
            m.RoundedBox({BoxSize.x + .04f, .012f, BoxSize.z + .04f}, .02f, engine::Color::Hex("#FFF04D"));
        });
        return Finish(m);
    }();
    return mat;
}

struct UnitModels {
    std::map<UnitKind, Model> models;
    const Model& Of(UnitKind kind) {
        auto it = models.find(kind);
        if (it == models.end()) it = models.emplace(kind, ShelfUnit(kind)).first;
        return it->second;
    }
    static UnitModels& Get() {
        static UnitModels cache;
        return cache;
    }
};

} // namespace

std::optional<Grocery> GroceryOf(ProductType product) {
    for (Grocery g : AllGroceries) {
        if (ProductOf(g) == product) return g;
    }
    return std::nullopt;
}

ProductType ProductOf(Grocery grocery) {
    switch (grocery) {
    case Grocery::Apple:
        return ProductType::Apple;
    case Grocery::Banana:
        return ProductType::Banana;
    case Grocery::Broccoli:
        return ProductType::Broccoli;
    case Grocery::Cereal:
        return ProductType::Cereal;
    case Grocery::Bread:
        return ProductType::Bread;
    case Grocery::Pasta:
        return ProductType::Pasta;
    case Grocery::Milk:
        return ProductType::Milk;
    case Grocery::Eggs:
        return ProductType::Eggs;
    case Grocery::Water:
        return ProductType::Water;
    case Grocery::Melon:
        return ProductType::Melon;
    case Grocery::Flour:
        return ProductType::Flour;
    case Grocery::Tea:
        return ProductType::Tea;
    case Grocery::Cheese:
        return ProductType::Cheese;
    case Grocery::Coffee:
        return ProductType::Coffee;
    }
    return ProductType::NoType;
}

ShelfType ShelfTypeOf(UnitKind kind) {
    switch (kind) {
    case UnitKind::Fruits:
        return ShelfType::Fruits;
    case UnitKind::Staple:
        return ShelfType::Staple;
    case UnitKind::Freezer:
        return ShelfType::Freezer;
    }
    return ShelfType::NoType;
}

void RegisterFloorTemplates() {
    for (Grocery g : AllGroceries) {
        const std::string name(GroceryName(g));
        Resources::AddTemplate("Boxes",
                               engine::Template<BoxContainer>(name + "Box", [g](SceneObject& o) { BuildBox(o, g); }),
                               "BoxContainer");
        Resources::AddTemplate("Items",
                               engine::Template<ContainerProduct>(name, [g](SceneObject& o) { BuildItem(o, g); }),
                               "ContainerProduct");
    }
    Resources::AddTemplate("Poolable/", engine::Template<ArrowIndicator>("ArrowIndicator", BuildArrow),
                           "ArrowIndicator");
}

ItemStorage& BuildShelfUnit(std::string name, Transform& parent, UnitKind kind, const Place& place) {
    const Model& model = UnitModels::Get().Of(kind);
    SceneObject& root = SceneObject::Create(std::move(name), &parent);
    Local(root.GetTransform(), place);
    Transform& unit = root.GetTransform();
    SceneObject& body = scenery::Put("Model", unit, model);
    scenery::SolidBounds(body, model);

    const engine::Bounds bounds = model.opaque->GetBounds();
    const Vec3 size = bounds.Size();
    // The zone lies in front of the unit (its front faces -z), wider than the unit by a stride on
    // each side: a player who walks up to it from aside stands in it too. It reaches as far out as
    // the unit fills a tall phone's narrow view, where it looks within reach.
    AddBox(root, {0, ZONE_HEIGHT / 2, bounds.min.z - ZONE_REACH / 2 + .1f},
           {std::max(size.x + ZONE_SIDE * 2, 1.6f), ZONE_HEIGHT, ZONE_REACH + .2f}, true);

    std::vector<engine::Ref<Shelf>> shelves;
    shelves.reserve(ShelfCount);
    const Vec3 shelfSize{size.x * .86f, SHELF_HEIGHT, std::min(size.z * .8f, .5f)};
    for (int i = 0; i < ShelfCount; ++i)
        shelves.push_back(BuildShelf(unit, model, kind, i, shelfSize));

    const Place& stand = model.At("stand");
    SceneObject& standObject = SceneObject::Create("Stand", &unit);
    Local(standObject.GetTransform(), stand);
    auto& point = standObject.Add<MovePoint>();
    point.SetMarkerOffset({0, 0, 0});
    SceneObject& area = Zone("Customer area", unit, stand.position + Vec3(0, .5f, 0), {1.0f, 1, .6f});
    area.Add<CustomerDestinationArea>();

    const Place& signPlace = model.At("sign");
    engine::RectTransform& sign = WorldCanvas("Sign", unit, signPlace, {.6f, .16f});
    WorldLabel(sign, "Text", Vec2(0), {600, 160}, 104, SignInk, engine::TextAnchor::MiddleCenter)
        .SetText(SignText(kind));

    SceneObject& arrow = SceneObject::Create("Arrow place", &unit);
    arrow.GetTransform().SetLocalPosition({0, bounds.max.y + ARROW_CLEARANCE, 0});
    arrow.Add<AvailableShelfIndicator>();

    auto& storage = root.Add<ItemStorage>();
    storage.Setup(ShelfTypeOf(kind), area.Get<engine::BoxCollider>(), &point, std::move(shelves));
    // A unit is wider than the till: a player who faces either end of it squarely, a stride in
    // front, faces the unit.
    storage.SetFacingTargetFactor(1 - std::cos(std::atan2(size.x / 2, FACING_REACH)));
    return storage;
}

::BoxStorage& BuildBoxStorage(Transform& parent, const Place& place) {
    const Model model = ::content::BoxStorage();
    SceneObject& root = SceneObject::Create("Box storage", &parent);
    Local(root.GetTransform(), place);
    SceneObject& body = scenery::Put("Pallet", root.GetTransform(), model);
    scenery::SolidBounds(body, model);
    int i = 0;
    for (const Place& spawn : model.All("spawn")) {
        SceneObject& o = SceneObject::Create("Place " + std::to_string(i++), &root.GetTransform());
        o.SetLayer(engine::Layers::Interactive);
        Local(o.GetTransform(), spawn);
        // A free place takes its tap on a low mat, so that a touch aimed at a box standing behind
        // it, further along the pallet, passes over it and reaches that box.
        AddBox(o, {0, PLACE_TAP_HEIGHT / 2, 0}, {BoxSize.x + .04f, PLACE_TAP_HEIGHT, BoxSize.z + .04f});
        // The free place lights up as a soft mat where the box will stand.
        SceneObject& mat = scenery::Put("Highlight", o.GetTransform(), PlaceMat());
        auto& outline = mat.Add<engine::Outline>();
        mat.SetActive(false);
        o.Add<ContainerSpawnPlace>().SetOutline(&outline, {}, false);
    }
    // The zone reaches out on every side of the pallet, so that it holds the player wherever the
    // pallet is turned to the shop; its boxes and free places light up from where they look near.
    const engine::Bounds bounds = model.opaque->GetBounds();
    AddBox(root, {bounds.Center().x, ZONE_HEIGHT / 2, bounds.Center().z},
           {bounds.Size().x + 2 * ZONE_SIDE, ZONE_HEIGHT, bounds.Size().z + 2 * ZONE_REACH}, true);
    auto& storage = root.Add<::BoxStorage>();
    // The pallet is wide: a player who faces either end of it squarely faces it.
    storage.SetFacingTargetFactor(1 - std::cos(std::atan2(bounds.Size().x / 2, FACING_REACH)));
    return storage;
}

TrashCan& BuildBin(Transform& parent, const Place& place) {
    const Model model = Bin();
    SceneObject& root = SceneObject::Create("Bin", &parent);
    root.SetLayer(engine::Layers::Interactive);
    Local(root.GetTransform(), place);
    scenery::Put("Model", root.GetTransform(), model);
    const engine::Bounds bounds = model.opaque->GetBounds();
    auto& receiver = AddBox(root, bounds.Center(), bounds.Size());
    // The tap receiver is on only while the player faces the bin; the bin's body is always solid,
    // for the player, thrown boxes and the walking mesh. It lies off the interactive layer, so
    // that a tap passes it as before.
    SceneObject& body = SceneObject::Create("Body", &root.GetTransform());
    body.SetLayer(engine::Layers::Default);
    AddBox(body, bounds.Center(), bounds.Size());
    root.Add<engine::Rigidbody>().SetKinematic(true);
    Zone("Zone", root.GetTransform(), {0, 1, -ZONE_REACH / 2 + .1f}, {2.2f, 2, ZONE_REACH + .4f});
    SceneObject& drop = SceneObject::Create("Drop", &root.GetTransform());
    Local(drop.GetTransform(), model.At("drop"));
    auto& bin = root.Add<TrashCan>();
    bin.SetTapReceiver(&receiver);
    bin.SetContainersTarget(&drop);
    bin.SetOutline(&AddOutline(root));
    return bin;
}

namespace {

engine::ClipPtr SignClip(float yaw) {
    auto clip = std::make_shared<engine::AnimationClip>(yaw > 0 ? "Close" : "Open");
    clip->SetCurve("Board", engine::ClipProperty::EulerY, engine::Curve::Constant(yaw));
    return clip;
}

std::shared_ptr<const engine::AnimatorController> SignController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Close", SignClip(180));
        c->AddState("Open", SignClip(0));
        return c;
    }();
    return controller;
}

} // namespace

SignBoard& BuildSignBoard(Transform& parent, const Place& place) {
    const Model model = OpenSign();
    SceneObject& root = SceneObject::Create("Sign board", &parent);
    root.SetLayer(engine::Layers::Interactive);
    Local(root.GetTransform(), place);
    SceneObject& board = scenery::Put("Board", root.GetTransform(), model);
    board.SetLayer(engine::Layers::Interactive);
    const engine::Bounds bounds = model.opaque->GetBounds();
    auto& receiver = AddBox(root, bounds.Center(), glm::max(bounds.Size() + Vec3(.1f, .1f, 0), Vec3(.1f)));
    root.Add<engine::Rigidbody>().SetKinematic(true);
    // The narrow view shows the sign readable and near from as far as a tap reaches: the zone
    // reaches as far into the shop. The wide view shows it as near from well aside, where the
    // player comes from the till: the zone spreads as wide.
    // It stops short of the reach by the body's width and a little more, so that wherever the
    // outline shows, the tap from the eye still lands.
    constexpr float NEAR = .2f;
    constexpr float FAR = INTERACTION_REACH - .6f;
    constexpr float WIDTH = 6.0f;
    Zone("Zone", root.GetTransform(), {0, -1.0f, -(NEAR + FAR) / 2}, {WIDTH, 2.4f, FAR - NEAR});
    // Each face's word in an ink that stands out on it: dark on the red face, light on the dark one.
    struct Face {
        const char* place;
        const char* text;
        engine::Color ink;
    };
    for (const Face& face : {Face{"text.open", "OPEN", TagInk}, Face{"text.closed", "CLOSED", colors::Cream}}) {
        engine::RectTransform& canvas =
            WorldCanvas(face.place, board.GetTransform(), model.At(face.place), {.4f, .12f});
        WorldLabel(canvas, "Text", Vec2(0), {400, 120}, 72, face.ink, engine::TextAnchor::MiddleCenter)
            .SetText(face.text);
    }
    root.Add<engine::Animator>(SignController()).Play("Close");
    auto& sign = root.Add<SignBoard>();
    sign.SetTapReceiver(&receiver);
    sign.SetAnimator(root.Get<engine::Animator>());
    sign.SetOutline(&AddOutline(board));
    return sign;
}

} // namespace content
