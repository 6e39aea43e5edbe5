#include "content/screens/model_icons.h"

#include "content/models/groceries.h"
#include "content/models/model.h"
#include "content/models/people.h"
#include "content/models/person_animation.h"
#include "content/models/shelf_units.h"
#include "content/models/shop_props.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

using engine::Vec3;

namespace content {

namespace {

/// The studio's own layer: its cameras see only it, and it lies far below the shop, beyond any
/// game camera's reach. The product pictures' stage shares the layer a hundred metres above, so
/// that no camera here frames one of its groceries behind its own model.
constexpr int IconLayer = 30;
const Vec3 StudioOrigin{0, -1100, 0};
/// Metres between two models in the studio, so that no camera sees its neighbours.
constexpr float Spacing = 12;
/// Texture pixels of one picture, square; a group of people, shown large, gets more.
constexpr int Pixels = 256;
constexpr int GroupPixels = 512;
constexpr std::string_view CheeringShoppers = "shoppers_cheering";

/// Turns each picture's camera and model off once the picture has been drawn.
class IconStudio final : public engine::Component {
public:
    struct Shot {
        engine::Ref<engine::Camera> camera;
        engine::Ref<engine::SceneObject> model;
        engine::RenderTexturePtr texture;
    };
    std::vector<Shot> pending;

protected:
    void OnLateFrame() override {
        std::erase_if(pending, [](const Shot& shot) {
            if (shot.texture->RenderCount() == 0 && shot.camera) return false;
            if (shot.camera) shot.camera->SetEnabled(false);
            if (shot.model) shot.model->SetActive(false);
            return true;
        });
    }
};

struct Cache {
    engine::Ref<IconStudio> studio;
    std::vector<std::pair<std::string, std::optional<engine::Sprite>>> icons;
};

Cache& Icons() {
    static Cache* cache = [] {
        static Cache instance;
        engine::Application::AtEnd([] { instance = Cache(); });
        return &instance;
    }();
    return *cache;
}

void AddModel(engine::SceneObject& parent, const Model& model, const Place& at = {}) {
    auto& o = engine::SceneObject::Create("Mesh", &parent.GetTransform());
    o.GetTransform().SetLocalPosition(at.position);
    o.GetTransform().SetLocalEulerAngles(at.eulerDegrees);
    o.GetTransform().SetLocalScale(Vec3(at.scale));
    o.Add<engine::MeshRenderer>(model.opaque);
    if (model.transparent) {
        engine::Material glass;
        glass.transparent = true;
        glass.drawOrder = 3000;
        o.Add<engine::MeshRenderer>(model.transparent, glass);
    }
}

/// A unit with a grocery of its kind on each shelf, as it stands in the shop.
void StockedUnit(engine::SceneObject& root, UnitKind kind) {
    const Model unit = ShelfUnit(kind);
    AddModel(root, unit);
    const std::vector<Grocery>& groceries = UnitGroceries(kind);
    for (int shelf = 0; shelf < ShelfCount && !groceries.empty(); ++shelf) {
        const Grocery g = groceries[static_cast<std::size_t>(shelf) % groceries.size()];
        const Model item = GroceryModel(g);
        for (const Place& place : unit.All(ShelfPlaces(shelf, g)))
            AddModel(root, item, place);
    }
}

/// Coins lying flat in stacks of (x, z, count), metres apart.
void CoinHeap(engine::SceneObject& root, const std::vector<Vec3>& stacks) {
    const Model coin = Coin(50);
    const engine::Bounds b = coin.GetBounds();
    const float thickness = b.Size().z * 1.05f;
    for (const Vec3& s : stacks) {
        for (int i = 0; i < static_cast<int>(s.y); ++i) {
            const float jitter = static_cast<float>((i * 37) % 7 - 3) * 0.002f;
            Place at;
            at.position = {s.x + jitter, thickness * static_cast<float>(i), s.z - jitter};
            at.eulerDegrees = {-90, 0, 0};
            AddModel(root, coin, at);
        }
    }
}

/// Three shoppers side by side at the top of a cheer, the middle one a step ahead.
void Cheering(engine::SceneObject& root) {
    const std::array<std::pair<int, Vec3>, 3> cast{{{2, {-.58f, 0, .12f}}, {1, {0, 0, 0}}, {9, {.6f, 0, .12f}}}};
    for (const auto& [index, at] : cast) {
        const Person person = BuildPerson(index);
        const float turn = at.x > 0 ? -12.0f : at.x < 0 ? 12.0f : 0.0f;
        engine::SceneObject& body = PutPerson(root.GetTransform(), person, {at, Vec3(0, turn, 0)});
        PoseCheering(body.GetTransform(), person.body);
    }
}

/// Builds the model of an icon name under `root`; false when the name is none of the models.
bool BuildModel(engine::SceneObject& root, std::string_view name, float& yaw, float& pitch) {
    for (Grocery g : AllGroceries) {
        std::string lower(GroceryName(g));
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == name) {
            AddModel(root, GroceryModel(g));
            yaw = g == Grocery::Banana ? -8 : g == Grocery::Cheese ? 14 : -20;
            pitch = (g == Grocery::Bread || g == Grocery::Cheese || g == Grocery::Eggs) ? 28 : 14;
            return true;
        }
    }
    yaw = -20;
    pitch = 14;
    if (name == "fruit_stand") return StockedUnit(root, UnitKind::Fruits), true;
    if (name == "gondola") return StockedUnit(root, UnitKind::Staple), true;
    if (name == "chiller") return StockedUnit(root, UnitKind::Freezer), true;
    if (name == CheeringShoppers) return yaw = 0, pitch = 4, Cheering(root), true;
    pitch = 40;
    if (name == "coins_small") return CoinHeap(root, {{-0.03f, 5, -0.02f}, {0.04f, 3, 0.02f}}), true;
    if (name == "coins_pile")
        return CoinHeap(
                   root,
                   {{0, 9, 0.03f}, {-0.065f, 6, 0.0f}, {0.065f, 7, 0.01f}, {-0.03f, 3, -0.055f}, {0.04f, 2, -0.06f}}),
               true;
    return false;
}

/// The bounds of every mesh below `root`, in the root's space.
engine::Bounds ModelBounds(engine::SceneObject& root) {
    bool any = false;
    engine::Bounds all;
    for (const auto& r : root.GetAllInChildren<engine::MeshRenderer>(true)) {
        const engine::Bounds b = engine::TransformBounds(r->mesh->GetBounds(), r->GetTransform().LocalToWorld());
        if (!any) {
            all = b;
            any = true;
        } else {
            all.min = glm::min(all.min, b.min);
            all.max = glm::max(all.max, b.max);
        }
    }
    return all;
}

std::optional<engine::Sprite> Shoot(std::string_view name) {
    Cache& cache = Icons();
    if (!cache.studio) {
        engine::Layers::Define(IconLayer, "Icons");
        auto& o = engine::SceneObject::Create("IconStudio");
        o.GetTransform().SetPosition(StudioOrigin);
        cache.studio = o.Add<IconStudio>();
    }
    IconStudio& studio = *cache.studio;
    const float slot = static_cast<float>(cache.icons.size()) * Spacing;

    auto& model = engine::SceneObject::Create(std::string(name), &studio.GetTransform());
    float yaw = 0;
    float pitch = 0;
    if (!BuildModel(model, name, yaw, pitch)) {
        engine::Destroy(model);
        return std::nullopt;
    }
    model.GetTransform().SetLocalPosition({slot, 0, 0});
    model.GetTransform().SetLocalEulerAngles({0, yaw, 0});
    model.SetLayer(IconLayer, true);

    // As the product sheets frame them: seen from a little above, the bounding sphere a little
    // wider than the square, which the model's own outline then about fills.
    const engine::Bounds b = ModelBounds(model);
    const float radius = glm::length(b.Size()) * 0.5f;
    const float fov = 20;
    const float distance = radius / std::tan(glm::radians(fov / 2)) / 1.3f;
    const float p = glm::radians(pitch);
    const Vec3 forward(0, -std::sin(p), std::cos(p));
    auto& eye = engine::SceneObject::Create("Camera", &studio.GetTransform());
    eye.GetTransform().SetPosition(b.Center() - forward * distance);
    eye.GetTransform().SetEulerAngles({pitch, 0, 0});
    auto& camera = eye.Add<engine::Camera>();
    camera.fieldOfView = fov;
    camera.nearClip = std::max(0.01f, distance - radius * 2);
    camera.farClip = distance + radius * 2;
    camera.cullingMask = engine::Layers::Bit(IconLayer);
    camera.clearMode = engine::ClearMode::SolidColor;
    // Clear to nothing: screens take a drawn texture as premultiplied by its alpha.
    camera.backgroundColor = engine::Color::Rgb(0, 0, 0, 0);
    const int pixels = name == CheeringShoppers ? GroupPixels : Pixels;
    auto texture = std::make_shared<engine::RenderTexture>(pixels, pixels);
    camera.targetTexture = texture;
    studio.pending.push_back({camera, model, texture});

    engine::Sprite sprite = engine::Sprite::Whole(texture->GetTexture());
    return sprite;
}

} // namespace

std::optional<engine::Sprite> ModelIcon(std::string_view name) {
    Cache& cache = Icons();
    for (const auto& [known, sprite] : cache.icons) {
        if (known == name) return sprite;
    }
    std::optional<engine::Sprite> sprite = Shoot(name);
    cache.icons.emplace_back(std::string(name), sprite);
    return sprite;
}

} // namespace content
