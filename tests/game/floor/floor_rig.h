/*
 * Sets up a small shop floor for tests: files kept in memory, a catalogue of two products, a
 * player with a camera and hands, and the interactors that turn touches into taps and holds. A
 * test adds a storage or a shelf unit, steps the engine so that the new pieces start, and taps at
 * the point ScreenOf gives for a world position. TestPlayer registers itself as IPlayer::Instance,
 * through which boxes are taken and put back, and the storages share one factory and one save.
 */
#pragma once

#include "game/floor/box_container.h"
#include "game/floor/box_container_factory.h"
#include "game/floor/box_storage.h"
#include "game/floor/hold_interactor.h"
#include "game/floor/i_player.h"
#include "game/floor/item_storage.h"
#include "game/floor/product_points.h"
#include "game/floor/tap_interactor.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/services/input_service.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/resources.h"

#include "engine/graphics/camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "support/fruit_catalogue.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <glm/gtc/quaternion.hpp>

namespace floor_testing {

using engine::Vec3;

/// A player that carries boxes the way the character does: a 0.35 s flight into the hands, onto
/// a place or into the bin, during which it reports the box as moving.
struct TestPlayer final : engine::Component, IPlayer {
    // Set at the start of the flight into the hands and cleared only at the end of the flight
    // back, so HasContainer is true during both flights; moving tells a box in flight from one at
    // rest.
    engine::Ref<BoxContainer> box;
    engine::Ref<engine::SceneObject> hands;
    bool moving = false;
    // Counts the calls of MoveAndRotateTo, which leaves the player where it stands.
    int moves = 0;

    [[nodiscard]] engine::Transform& PlayerTransform() const override { return GetTransform(); }
    [[nodiscard]] bool HasContainer() const override { return static_cast<bool>(box); }
    [[nodiscard]] engine::Ref<BoxContainer> Container() const override { return box; }
    [[nodiscard]] bool CanTakeContainer() const override { return true; }
    [[nodiscard]] bool IsContainerMoving() const override { return moving; }
    void TakeContainer(BoxContainer& b) override {
        box = &b;
        moving = true;
        // The hands become the parent before the flight, so the box follows a player who moves or
        // turns meanwhile.
        b.GetTransform().SetParent(&hands->GetTransform());
        b.FlyByArc(0.35f, hands->GetTransform(), [this] {
            moving = false;
            // The box may have been dropped during the flight, which clears the reference.
            if (box) box->OpenBox();
        });
    }
    // Needs a box in the hands, as it is used without a check. The hands are emptied before done
    // runs, so the callback already sees a player without a box.
    void PlaceBackTo(engine::Transform& place, std::function<void()> done) override {
        moving = true;
        box->FlyByArc(0.35f, place, [this, done] {
            moving = false;
            box = nullptr;
            done();
        });
    }
    // The box leaves the hands at once, with no flight, and the target is not used.
    void DropContainer(engine::Transform& /*target*/) override {
        engine::Destroy(box->Owner());
        box = nullptr;
    }
    void MoveAndRotateTo(Vec3, Vec3, float) override { ++moves; }

protected:
    // Keeps the player registered before this one, so that OnDestroy can bring it back.
    void OnCreate() override { _previous = std::exchange(Instance, this); }
    void OnDestroy() override {
        // If another player has registered since, Instance belongs to that one and must stay.
        if (Instance == this) Instance = _previous;
    }

private:
    IPlayer* _previous = nullptr;
};

/// The shop floor's pieces on the real engine: input, a camera in the player's head, the tap
/// and hold interactors, a box storage with two places and boxes of apples and bananas.
class FloorRig : public testing_support::Rig {
protected:
    // Items in a full box. The catalogue and BoxTemplate both use it, so a box has as many item
    // objects as its product's capacity.
    static constexpr int kCapacity = 3;

    FloorRig() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        // The preferences sit on the same in-memory store as the files, so a test leaves nothing
        // on the real disk.
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        testing_support::UseApplesAndBananas(kCapacity, 1.5f, BoxTemplate);

        engine::SceneObject::Create("input").Add<InputService>();
        auto& body = engine::SceneObject::Create("player");
        body.SetTag("Player");
        // Half of the 1.8 collider height, which puts the feet at y 0 and the camera at 0.9 + 0.7
        // = 1.6.
        body.GetTransform().SetPosition({0, 0.9f, 0});
        body.Add<engine::BoxCollider>().SetSize({0.5f, 1.8f, 0.5f});
        auto& head = engine::SceneObject::Create("camera", &body.GetTransform());
        head.SetTag("MainCamera");
        head.GetTransform().SetLocalPosition({0, 0.7f, 0});
        head.Add<engine::Camera>();
        auto& hands = engine::SceneObject::Create("hands", &body.GetTransform());
        hands.GetTransform().SetLocalPosition({0, 0.2f, 0.6f});
        player = &body.Add<TestPlayer>();
        player->hands = &hands;
        auto& interactors = engine::SceneObject::Create("interactors");
        // Both interactors look only at this layer, so whatever a test wants to tap or hold must
        // be put on it.
        const std::uint32_t mask = engine::Layers::Bit(engine::Layers::Interactive);
        interactors.Add<TapInteractor>().Configure(mask, 5);
        interactors.Add<HoldInteractor>().Configure(mask, 5);
        Step();
    }
    ~FloorRig() override {
        // These registries are static and outlive the fixture; without the resets, the configs and
        // saved data of one test would reach the next.
        Resources::Clear();
        Drovi::Storages::Storages::Reset();
        Drovi::Configs::Configs::Reset();
    }

    static engine::Template<BoxContainer> BoxTemplate(ProductType type, const std::string& name) {
        // Runs when a box is made from the template, after BoxTemplate has returned, so type is
        // captured by value.
        return {name, [type](engine::SceneObject& o) {
                    o.SetLayer(engine::Layers::Interactive);
                    o.Add<engine::BoxCollider>().SetSize({0.44f, 0.22f, 0.32f});
                    o.Add<engine::Rigidbody>().SetKinematic(true);
                    // The trigger zone is a separate child, so the wide volume is not put on the
                    // interactive layer with the box itself.
                    auto& zone = engine::SceneObject::Create("zone", &o.GetTransform());
                    auto& trigger = zone.Add<engine::BoxCollider>();
                    trigger.SetSize({2, 2, 2});
                    trigger.SetTrigger(true);
                    std::vector<engine::Ref<ContainerProduct>> items;
                    for (int i = 0; i < kCapacity; ++i) {
                        auto& item = engine::SceneObject::Create("item", &o.GetTransform());
                        items.emplace_back(&item.Add<ContainerProduct>());
                    }
                    o.Add<BoxContainer>().Setup(type, &zone, std::move(items));
                }};
    }

    /// A box storage ahead of the player (+z) with two places.
    BoxStorage& MakeStorage() {
        auto& root = engine::SceneObject::Create("storage");
        root.GetTransform().SetPosition({0, 0.5f, 2});
        for (float x : {-0.4f, 0.4f}) {
            auto& place = engine::SceneObject::Create("place", &root.GetTransform());
            place.SetLayer(engine::Layers::Interactive);
            place.GetTransform().SetLocalPosition({x, 0.3f, 0});
            place.Add<engine::BoxCollider>().SetSize({0.5f, 0.3f, 0.4f});
            place.Add<ContainerSpawnPlace>();
        }
        // The zone reaches from z -0.1 to 4.1 (2 ± 2.1), so the player at z 0 stands inside it
        // without moving.
        auto& zone = root.Add<engine::BoxCollider>();
        zone.SetSize({3, 2, 4.2f});
        zone.SetTrigger(true);
        auto& storage = root.Add<BoxStorage>();
        // No frame runs here: saved boxes are set out in the test's next step, which leaves time
        // to call the storage before that.
        storage.Construct(&factory, &save);
        return storage;
    }

    /// A shelf unit to the player's right (+x): shelf 0 takes apples or bananas, shelf 1 apples,
    /// two places each.
    ItemStorage& MakeUnit(ShelfType type = ShelfType::Fruits, bool active = true, float x = 1.6f) {
        auto& root = engine::SceneObject::Create("unit");
        root.GetTransform().SetPosition({x, 0.9f, 0});
        std::vector<engine::Ref<Shelf>> shelves;
        for (int s = 0; s < 2; ++s) {
            auto& o = engine::SceneObject::Create("shelf", &root.GetTransform());
            o.SetLayer(engine::Layers::Interactive);
            // A world position, so the shelves stand at x 1.3 whatever x the unit gets; the root
            // and its zone do follow x.
            o.GetTransform().SetPosition({1.3f, 1.6f, s == 0 ? -0.35f : 0.35f});
            o.Add<engine::BoxCollider>().SetSize({0.3f, 0.2f, 0.4f});
            std::vector<engine::Ref<PositionsPreset>> presets;
            std::vector<ProductType> kinds{ProductType::Apple};
            if (s == 0) kinds.push_back(ProductType::Banana);
            std::vector<engine::Ref<engine::SceneObject>> first;
            for (ProductType kind : kinds) {
                auto& p = engine::SceneObject::Create("preset", &o.GetTransform());
                std::vector<engine::Ref<engine::SceneObject>> places;
                for (int i = 0; i < 2; ++i) {
                    auto& spot = engine::SceneObject::Create("spot", &p.GetTransform());
                    spot.GetTransform().SetLocalPosition({0, 0, 0.1f * static_cast<float>(i)});
                    places.emplace_back(&spot);
                }
                // Apple is first in kinds, so the shelf's own places are those of its apple
                // preset.
                if (first.empty()) first = places;
                auto& preset = p.Add<PositionsPreset>();
                preset.Setup(kind, places);
                presets.emplace_back(&preset);
            }
            auto& shelf = o.Add<Shelf>();
            shelf.Setup(first, nullptr, presets);
            shelves.emplace_back(&shelf);
        }
        // With the default x the zone spans -0.2 to 3.4 (1.6 ± 1.8) and holds the player at the
        // origin; with x 9 it starts at 7.2, out of reach.
        auto& zone = root.Add<engine::BoxCollider>();
        zone.SetSize({3.6f, 2, 2});
        zone.SetTrigger(true);
        auto& point = engine::SceneObject::Create("stand", &root.GetTransform()).Add<MovePoint>();
        auto& unit = root.Add<ItemStorage>();
        unit.Setup(type, nullptr, &point, std::move(shelves));
        // Switched last, so that a unit asked for as inactive is still fully wired.
        root.SetActive(active);
        return unit;
    }

    /// Turns the player to a yaw in degrees (0 faces +z, 90 faces +x).
    void Face(float yaw) { player->GetTransform().SetEulerAngles({0, yaw, 0}); }
    // Valid for the camera's present pose only: ask again after the player moves or turns.
    engine::Vec2 ScreenOf(Vec3 world) const {
        const Vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The live data in memory, open to writing: tests fill it before a storage starts and read it
    // back later. What reached the disk is seen through files instead.
    GameStorage::GameStorageData& Saved() { return save.Data(); }

    std::shared_ptr<testing_support::MemoryFiles> files;
    TestPlayer* player = nullptr;
    Core::Factories::BoxContainerFactory factory;
    Core::Systems::SaveSystem::SaveSystem save;
};

} // namespace floor_testing
