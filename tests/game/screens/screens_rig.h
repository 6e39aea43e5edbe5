/*
 * Puts a one-product catalogue, a systems scope and a stub game service in place before a test
 * body runs, so the screens can be tested without a real game flow. The stub is a fixture member
 * reached through GameService::Instance, which the destructor clears. Tests change the data in
 * memory and read the file separately to see what was really written.
 */
#pragma once

#include "content/screens/screens_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "game/economy/economics_system.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/game_storage.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/resources.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace testing_support {

/// A game service that only tells the day and counts the next-day requests.
class DayOnlyGame final : public IGameService {
public:
    // The day-end test expects this value in its title, "End of day 3!", so the two must change
    // together.
    int day = 3;
    int nextLevelRequests = 0;
    [[nodiscard]] int Level() const override { return day; }
    [[nodiscard]] bool IsGameOver() const override { return false; }
    [[nodiscard]] bool SettingsOpened() const override { return false; }
    [[nodiscard]] const EventData& MainLevelEvent() const override { return event; }
    [[nodiscard]] bool IsMarketOpen() const override { return false; }
    void Init() override {}
    void DeInit() override {}
    void Victory() override {}
    void Defeat() override {}
    void Restart() override {}
    // Counts the request and loads nothing, so a test stays in the same scene after the tap.
    void LoadNextLevel() override { ++nextLevelRequests; }
    void LoadGameLevel(std::function<void()> /*onLoad*/) override {}

private:
    EventData event;
};

/// The game's screens over a level's systems registry whose catalogue has one product, apples
/// at a cost of 0.50 with a markup of 2 (market price 1.00, highest price 1.20).
class ScreensRig : public Screens {
protected:
    ScreensRig() {
        auto products = std::make_unique<Drovi::Configs::ProductsConfig>();
        Drovi::Configs::Product apple;
        apple.Type = ProductType::Apple;
        apple.cost = 0.5f;
        apple.extraCharge = 2;
        apple.productsCapacity = 20;
        auto view = std::make_shared<ProductViewConfig>();
        view->Label = "Apple";
        view->Type = "Fruit";
        view->Icon = "apple";
        apple.ViewConfig = view;
        products->Products.push_back(apple);
        Drovi::Configs::Configs::Set(std::move(products));
        // This configuration has no levels filled in; a test that needs thresholds sets its own,
        // as the level-up test does.
        Drovi::Configs::Configs::Set(std::make_unique<ProgressionConfig>());
        // The scope is created after both configurations are set, and the Step below gives the
        // systems a frame before the test begins.
        engine::SceneObject::Create("Systems").Add<SystemLocator::SystemsScope>();
        GameService::Instance = &game;
        Step();
    }
    ~ScreensRig() override {
        // The base class is torn down after the `game` member is gone, so the pointer must be
        // cleared here, while the member still exists.
        GameService::Instance = nullptr;
        Resources::Clear();
    }

    [[nodiscard]] static EconomicsSystem& Economy() { return *SystemLocator::SystemsScope::Get<EconomicsSystem>(); }
    [[nodiscard]] static PriceModel& Apple() { return *Economy().GetPriceModel(ProductType::Apple); }
    [[nodiscard]] static const Drovi::Configs::Product& AppleProduct() {
        // The apple is the first product because it is the only one; another product would have to
        // be added behind it.
        return Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>()->Products.front();
    }
    [[nodiscard]] static GameStorage::GameStorageData& Saved() {
        return Drovi::Storages::Storages::Get<GameStorage>().Data;
    }
    /// The saved file as the disk holds it.
    [[nodiscard]] nlohmann::json SavedFile() const {
        const auto text = files->ReadText("GameStorage.json");
        // Without a file this gives a null JSON. Indexing that by key yields null, so a comparison
        // such as `== 8` fails the expectation instead of throwing.
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }

    DayOnlyGame game;
};

} // namespace testing_support
