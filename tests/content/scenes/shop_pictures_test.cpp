#include "content/scenes/game_start.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/floor/box_container.h"
#include "game/floor/price_view.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/player/player.h"
#include "game/screens/game_ui.h"
#include "game/screens/ui_controller.h"
#include "support/memory_files.h"
#include "support/rig.h"
#include "support/shop_pictures.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

constexpr int Morning = 9 * 3600;
constexpr int Dusk = 19 * 3600 + 40 * 60;

/// A shop some days in, every tutorial done: the first fruit stand partly stocked and two boxes
/// waiting at the storage. Drawn through the real GL device at a phone's size.
class ShopPictures : public testing_support::ShopPictures {
protected:
    void Open(int clockSeconds) {
        auto files = std::make_shared<testing_support::MemoryFiles>();
        nlohmann::json record = {
            {"IsInitialLaunch", false},
            {"Level", 3},
            {"LastStartedLevel", 3},
            {"PlayerLevel", 2},
            {"Coins", 40},
            {"LevelClockTime", clockSeconds},
            {"CompletedTutorialsIndexes", {0, 1, 2, 3, 4}},
            {"PurchasedBoxesData", {{{"ProductType", 2}, {"Amount", 12}}, {{"ProductType", 1}, {"Amount", 12}}}},
            {"ProductPointsStates",
             {{{"ShelfType", 1},
               {"ShelfStates",
                {{{"ProductType", 1}, {"Amount", 8}},
                 {{"ProductType", 2}, {"Amount", 6}},
                 {{"ProductType", 8}, {"Amount", 3}}}}}}}};
        files->files["preferences.json"] = R"({"Storages_data_version":3,"priceDataVersion":2})";
        files->files["GameStorage.json"] = record.dump();
        ASSERT_NO_FATAL_FAILURE(StartTheShop(files));
        StepSeconds(2.5f); // past the day's title fade
        level = app.Scenes().GetByBuildIndex(EngineConstants::START_LEVEL_INDEX);
        ASSERT_NE(level, nullptr);
    }

    /// The player stands at a floor point, turned `yaw` degrees and looking `pitch` degrees down.
    void Stand(Vec3 at, float yaw, float pitch) {
        Transform& body = Player::Instance->GetTransform();
        body.SetPosition(at);
        body.SetEulerAngles({0, yaw, 0});
        Player::Instance->CameraPlace->SetLocalEulerAngles({pitch, 0, 0});
        StepSeconds(0.6f);
    }

    [[nodiscard]] Ref<MeshRenderer> DuskLights() const {
        const SceneObject* lights = level->Find("Shop/Dusk lights");
        return lights ? lights->Get<MeshRenderer>() : Ref<MeshRenderer>();
    }

    const Scene* level = nullptr;
};

} // namespace

TEST_F(ShopPictures, StockingAStandWithTheBoxHeldLowUnderTheShelfThatTakesIt) {
    ASSERT_NO_FATAL_FAILURE(Open(Morning));
    std::vector<Ref<BoxContainer>> boxes;
    level->FindComponents(boxes);
    ASSERT_FALSE(boxes.empty());
    boxes.front()->TapInteract();
    StepSeconds(1.2f);
    ASSERT_TRUE(Player::Instance->HasContainer());
    // Then into the aisle, turned from the pallet to the first fruit stand, which stands at x 1.4
    // and faces -x.
    Stand({-0.65f, 0, -2.2f}, -90, 9);
    Stand({-0.65f, 0, -2.2f}, 90, 9);
    Keep("shop_stocking.png");

    const Camera* eye = Camera::Main();
    ASSERT_NE(eye, nullptr);
    const Transform& box = boxes.front()->GetTransform();
    // Facing a stand that takes it, the box is held low: its top stays in the lowest fifth, below
    // the ring round the middle shelf, which takes the box.
    const Vec3 top = eye->WorldToScreenPoint(box.Position() + box.Up() * 0.2f);
    EXPECT_LT(top.y, Height * 0.2f);
    const SceneObject* ring = level->Find("Shop/Units/unit.fruits.0/Shelf 1/Highlight");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveInHierarchy());
    EXPECT_GT(eye->WorldToScreenPoint(ring->GetTransform().Position()).y, top.y);
    // Every tutorial is done, so the throw button shows while a box is carried.
    const GameUI& hud = UIController::Instance->Get<GameUI>();
    ASSERT_NE(hud.ThrowBoxButton, nullptr);
    EXPECT_TRUE(hud.ThrowBoxButton->Owner().ActiveInHierarchy());
    const auto lights = DuskLights();
    ASSERT_NE(lights, nullptr);
    EXPECT_FALSE(lights->Enabled()) << "no lamp glow in the morning";
}

TEST_F(ShopPictures, PriceTagsReadFromAcrossTheAisle) {
    ASSERT_NO_FATAL_FAILURE(Open(Morning));
    // Three metres back from the stand's front, across the aisle.
    Stand({-1.8f, 0, -2.2f}, 90, 8);
    Keep("shop_tags.png");
    std::vector<Ref<PriceView>> tags;
    level->FindComponents(tags);
    const Camera* eye = Camera::Main();
    int read = 0;
    for (const auto& tag : tags) {
        const Ref<Text> price = tag->Owner().GetTransform().Find("Texts/Price")->Owner().Get<Text>();
        if (price->GetText().empty()) continue;
        // The price's letters, about 0.7 of its size, measured across the screen.
        const Transform& t = price->GetTransform();
        const float letters = price->ResolvedFontSize() * 0.7f * t.LossyScale().y;
        const Vec3 low = eye->WorldToScreenPoint(t.Position() - t.Up() * (letters / 2));
        const Vec3 high = eye->WorldToScreenPoint(t.Position() + t.Up() * (letters / 2));
        if (low.z <= 0 || low.x < 0 || low.x > Width) continue;
        EXPECT_GT(high.y - low.y, 11.0f) << price->GetText() << " at " << low.z << " m";
        ++read;
    }
    EXPECT_GE(read, 3) << "the stand's three tags are in view";
}

TEST_F(ShopPictures, TheLampsAndTheStreetLightUpAtDusk) {
    ASSERT_NO_FATAL_FAILURE(Open(Dusk));
    // From the back of the shop, towards the glass front and the street.
    Stand({0.3f, 0, -3.5f}, 0, -4);
    Keep("shop_dusk.png");
    const auto lights = DuskLights();
    ASSERT_NE(lights, nullptr);
    EXPECT_TRUE(lights->Enabled());
    EXPECT_GT(lights->material.color.a, 0.9f);
    // The middle lamp glows warm round its shade's mouth, a hand's breadth out from the bulb.
    const Vec3 mouth = Camera::Main()->WorldToScreenPoint({0.3f, 3.3f - 0.45f - 0.22f, 0.3f});
    ASSERT_GT(mouth.z, 0);
    const Vec3 glow = At({mouth.x * 2, (Height - mouth.y) * 2});
    EXPECT_GT(glow.r, 0.9f);
    EXPECT_GT(glow.g, 0.75f);
    EXPECT_GT(glow.r, glow.b + 0.1f);
}
