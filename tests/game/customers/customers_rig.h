/*
 * Builds a small working shop on the engine and gives tests handles to its parts. The constructor
 * installs storage, configurations and save data first, then the services, then the shop's
 * objects, and ends with the customer system, which is wired to the till, the product points and
 * the economy made before it. Tests then stock shelves, set prices, step the engine and read the
 * results through the rig's pointers and helpers. The destructor resets the static state that
 * would otherwise reach the next test.
 */
#pragma once

#include "content/templates/customer_templates.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "game/customers/ai/customer_ai_state_machine.h"
#include "game/customers/customer.h"
#include "game/customers/customer_destination_area.h"
#include "game/customers/customer_exit_point.h"
#include "game/customers/customer_plan.h"
#include "game/customers/customer_system.h"
#include "game/customers/emotion_marker.h"
#include "game/economy/economics_system.h"
#include "game/floor/container_product.h"
#include "game/floor/item_storage.h"
#include "game/floor/positions_preset.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/pools/pool_service.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/navigation_service.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/resources.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"
#include "game/till/products_on_belt.h"
#include "support/fruit_catalogue.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace customers_testing {

using engine::SceneObject;
using engine::Vec3;

/// A small shop on the real engine: a floor, one shelf unit of two shelves ahead, a till to the
/// left with its queue running along -z, the entrance area, the spawn point, the exit and a
/// street; the pools, the clock and the navigation service; the customer system wired to an
/// economy of apples and bananas. Shoppers wear a bare body with hand and head places.
class CustomersRig : public testing_support::Rig {
protected:
    static constexpr int kPlaces = 4; ///< Products a shelf holds.

    CustomersRig() {
        // One store object serves as the file device and also backs the preferences, so both work
        // on the same set of files.
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        testing_support::UseApplesAndBananas(kPlaces, 2);
        auto clock = std::make_unique<ClockConfig>();
        clock->TimeScale = 60;
        Drovi::Configs::Configs::Set(std::move(clock));
        // The default for the tests: shoppers want what is stocked, replace nothing, list a single
        // unit and number two at most. A test that needs other values calls SetCustomers again
        // before it spawns.
        SetCustomers("Store", "None", 1, 2);
        // Shoppers are held back until the early tutorials are done. With only 0 to 2 completed
        // none comes, so the rig marks them as finished.
        Drovi::Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes = {0, 1, 2, 3, 4};
        content::RegisterCustomerTemplates(BareBody);

        SceneObject& services = SceneObject::Create("services");
        pools = &SceneObject::Create("pools", &services.GetTransform()).Add<PoolService>();
        clockService = &SceneObject::Create("clock", &services.GetTransform()).Add<ClockService>();
        navigationService = &SceneObject::Create("navigation", &services.GetTransform()).Add<NavigationService>();
        // Every layer but the interactive one, which MakeUnit gives to the shelves, so the
        // navigation service's mask leaves the shelf colliders out.
        navigationService->_layerMask = engine::Layers::All & ~engine::Layers::Bit(engine::Layers::Interactive);
        pools->UpdatePools(false);

        // The floor's top lies at y 0: the centre at -0.05 plus half of the 0.1 thickness. It
        // reaches 7 m each way, enough to carry the street at z -6.
        Solid("floor", {0, -0.05f, 0}, {14, 0.1f, 14});
        unit = &MakeUnit();
        points = &SceneObject::Create("points").Add<ProductPoints>();
        points->SetPoints({unit});
        // The economy and the product points refer to each other. The economy takes the points
        // when it is built, and the points are given the economy afterwards.
        economics = std::make_unique<EconomicsSystem>(engine::Ref<ProductPoints>(points), nullptr,
                                                      std::vector<std::pair<ProductType, GameStorage::PriceDTO>>{});
        points->SetEconomics(economics.get());
        MakeTill();
        MakeCustomerSystem();
    }
    // Configurations, storages, resources and the bubble wait shared by the emotion markers are
    // static and outlive the rig, so each is put back here.
    ~CustomersRig() override {
        Resources::Clear();
        Drovi::Storages::Storages::Reset();
        Drovi::Configs::Configs::Reset();
        EmotionMarker::notFindDelayTime = 0;
    }

    /// The shoppers' configuration, read as the game reads it.
    static void SetCustomers(const std::string& available, const std::string& replace, int listSize, int cap) {
        auto config = std::make_unique<CustomersConfig>();
        // Equal lower and upper cooldowns leave nothing to chance in the spawn interval, so tests
        // can time arrivals. The level settings are an array with a single entry.
        const nlohmann::json json = {
            {"AvailableProducts", available},
            {"ReplaceProducts", replace},
            {"CustomerTemplates", {"Shopper01"}},
            {"MinSpawnCooldown", 1},
            {"MaxSpawnCooldown", 1},
            {"PerPlayerLevelSettings", {{{"CustomerProductsAmount", listSize}, {"MaxCustomersOnLevelAmount", cap}}}}};
        config->Load(json, "CustomersConfig.json");
        Drovi::Configs::Configs::Set(std::move(config));
    }

    static void BareBody(SceneObject& body, int /*index*/) {
        SceneObject::Create("GripR", &body.GetTransform()).GetTransform().SetLocalPosition({.25f, .9f, 0});
        SceneObject::Create("GripL", &body.GetTransform()).GetTransform().SetLocalPosition({-.25f, .9f, 0});
        SceneObject::Create("HeadTop", &body.GetTransform()).GetTransform().SetLocalPosition({0, 1.6f, 0});
    }

    static SceneObject& Solid(std::string name, Vec3 centre, Vec3 size) {
        SceneObject& o = SceneObject::Create(std::move(name));
        o.GetTransform().SetPosition(centre);
        o.Add<engine::BoxCollider>().SetSize(size);
        return o;
    }

    // Makes a trigger box, which reports overlaps without blocking the way. `at` is the middle of
    // the area's base, not of the box: the collider is raised by half its height, so a height of 2
    // placed at y 0 fills y 0 to 2. Solid, in contrast, takes the centre of its box. With a null
    // parent the local position is also the world position.
    static SceneObject& Area(std::string name, engine::Transform* parent, Vec3 at, Vec3 size) {
        SceneObject& o = SceneObject::Create(std::move(name), parent);
        o.GetTransform().SetLocalPosition(at);
        auto& box = o.Add<engine::BoxCollider>();
        box.SetCenter({0, size.y / 2, 0});
        box.SetSize(size);
        box.SetTrigger(true);
        return o;
    }

    /// A unit at (0, 0, 3) with its front to -z: two shelves that take apples or bananas, and
    /// the customer area 1.2 m in front.
    ItemStorage& MakeUnit() {
        SceneObject& root = SceneObject::Create("unit");
        root.GetTransform().SetPosition({0, 0, 3});
        SceneObject& body = SceneObject::Create("body", &root.GetTransform());
        // The solid body stands on the floor from y 0 to 1.8 and fills z 2.75 to 3.25 in the
        // world.
        body.GetTransform().SetLocalPosition({0, 0.9f, 0});
        body.Add<engine::BoxCollider>().SetSize({1.4f, 1.8f, 0.5f});
        std::vector<engine::Ref<Shelf>> shelves;
        for (int s = 0; s < 2; ++s) {
            SceneObject& o = SceneObject::Create("shelf" + std::to_string(s), &root.GetTransform());
            o.SetLayer(engine::Layers::Interactive);
            // The shelves hang side by side at one height. Their centres are 0.7 apart and each is
            // 0.6 wide, which leaves a gap of 0.1 between the colliders.
            o.GetTransform().SetLocalPosition({s == 0 ? -0.35f : 0.35f, 1.0f, -0.3f});
            o.Add<engine::BoxCollider>().SetSize({0.6f, 0.2f, 0.3f});
            std::vector<engine::Ref<PositionsPreset>> presets;
            std::vector<engine::Ref<SceneObject>> first;
            for (ProductType kind : {ProductType::Apple, ProductType::Banana}) {
                SceneObject& p = SceneObject::Create("preset", &o.GetTransform());
                std::vector<engine::Ref<SceneObject>> places;
                for (int i = 0; i < kPlaces; ++i) {
                    SceneObject& spot = SceneObject::Create("spot", &p.GetTransform());
                    spot.GetTransform().SetLocalPosition({0.1f * static_cast<float>(i), 0, 0});
                    places.emplace_back(&spot);
                }
                // The shelf's own places are those of the first preset, the apples'. The banana
                // preset must not overwrite them.
                if (first.empty()) first = places;
                auto& preset = p.Add<PositionsPreset>();
                preset.Setup(kind, places);
                presets.emplace_back(&preset);
            }
            auto& shelf = o.Add<Shelf>();
            shelf.Setup(first, nullptr, presets);
            shelves.emplace_back(&shelf);
        }
        // In the world this covers z 1.5 to 2.1, clear of the shelves, which begin at z 2.55, so a
        // shopper can stand in it.
        SceneObject& area = Area("customer area", &root.GetTransform(), {0, 0, -1.2f}, {1.0f, 1.0f, 0.6f});
        area.Add<CustomerDestinationArea>();
        auto& stand = SceneObject::Create("stand", &root.GetTransform()).Add<MovePoint>();
        auto& storage = root.Add<ItemStorage>();
        // The storage takes the area's collider and not its CustomerDestinationArea, so tests
        // reach the latter through the collider's owner.
        storage.Setup(ShelfType::Fruits, area.Get<engine::BoxCollider>(), &stand, std::move(shelves));
        return storage;
    }

    /// The till at (-3, 0, 0): its trigger is the customer place; the belt beside it.
    void MakeTill() {
        SceneObject& desk = SceneObject::Create("cash desk");
        cashDesk = &desk.Add<CashDeskSystem>();
        SceneObject& controller = Area("checkout", &desk.GetTransform(), {-3, 0, 0}, {0.8f, 2, 0.8f});
        till = &controller.Add<CheckoutController>();
        SceneObject& place = SceneObject::Create("customer place", &controller.GetTransform());
        // A yaw of 90 turns the place's right from +x to -z, so the direction against it is +z.
        place.GetTransform().SetEulerAngles({0, 90, 0}); // the paying shopper faces against its right: +z
        till->CustomerPlace = &place.GetTransform();
        SceneObject& belt = SceneObject::Create("belt", &desk.GetTransform());
        belt.GetTransform().SetPosition({-3.8f, 0.9f, 0});
        belt.Add<ProductsOnBelt>()._belt = &belt.GetTransform();
        // The unload place is the belt's own transform, so tests find the unloaded goods among the
        // belt's children.
        till->UnloadPlace = &belt.GetTransform();
        cashDesk->SetCheckoutController(till);
        cashDesk->Construct(economics.get());
    }

    void MakeCustomerSystem() {
        SceneObject& system = SceneObject::Create("customers");
        // The object stays inactive while its fields and collaborators are filled in and is
        // switched on last, so the system becomes active only with every reference below in place.
        system.SetActive(false);
        customers = &system.Add<CustomerSystem>();
        customers->_customersContainer = &SceneObject::Create("shoppers");
        customers->_passerByContainer = &SceneObject::Create("passers-by");
        SceneObject& spawn = SceneObject::Create("spawn");
        spawn.GetTransform().SetPosition({0, 0, -4});
        customers->_customerSpawnpoint = &spawn;
        // The entrance covers z -3 to -2, on the straight way from the spawn point at z -4 to the
        // unit.
        customers->StoreDestination =
            &Area("entrance", nullptr, {0, 0, -2.5f}, {1.2f, 2, 1.0f}).Add<CustomerDestinationArea>();
        SceneObject& exit = Area("exit", nullptr, {4, 0, -4}, {1, 2, 1});
        // The field called cashDesk takes the customer system here, not the rig's till.
        exit.Add<CustomerExitPoint>().cashDesk = customers;
        customers->_customersExitPoint = &exit;
        SceneObject& start = SceneObject::Create("street start");
        start.GetTransform().SetPosition({-5, 0, -6});
        SceneObject& end = SceneObject::Create("street end");
        end.GetTransform().SetPosition({5, 0, -6});
        customers->PasserByWay = {&start, &end};
        customers->Construct(nullptr, cashDesk, points, economics.get());
        system.SetActive(true);
        // The walkable mesh is baked in this first frame, so the floor, the unit and the till must
        // already stand.
        Step();
    }

    /// Fills shelf `index` with `amount` of a product, as a saved shelf is restored.
    void Stock(int index, ProductType product, int amount) { unit->Shelves()[index]->ApplyData({product, amount}); }
    void SetPrice(ProductType product, float price) { economics->GetPriceModel(product)->SetPrice(price); }

    // Compares the active state with the machine's own instance of T. A customer whose machine is
    // absent or of another kind is in no state, so the answer is false and not a failure.
    template <class T> [[nodiscard]] static bool InState(const Customer& c) {
        const auto* machine =
            dynamic_cast<const Core::CustomersSystem::AI::CustomerAIStateMachine*>(c.AIStateMachine());
        return machine && machine->ActiveState() == machine->Get<T>();
    }
    // Counts by parenting: goods moved to the belt no longer count as held, which lets tests tell
    // the hand from the till. A customer without a hand holds nothing.
    [[nodiscard]] static int HeldProducts(const Customer& c) {
        engine::Transform* hand = c.RightHand();
        return hand ? static_cast<int>(hand->Owner().GetAllInChildren<ContainerProduct>(true).size()) : 0;
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    // Scene objects own the components behind these raw pointers. Only the files and the economy
    // are held by owning pointers.
    PoolService* pools = nullptr;
    ClockService* clockService = nullptr;
    NavigationService* navigationService = nullptr;
    ItemStorage* unit = nullptr;
    ProductPoints* points = nullptr;
    std::unique_ptr<EconomicsSystem> economics;
    CashDeskSystem* cashDesk = nullptr;
    CheckoutController* till = nullptr;
    CustomerSystem* customers = nullptr;
};

} // namespace customers_testing
