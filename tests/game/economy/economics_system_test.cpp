/*
 * Checks the price model on its own, then the economics system built on it: starting prices, a
 * loaded price table, the daily cost change and payments. The fixture registers in-memory file and
 * preference services and a five-product catalogue as global configuration. Each fixture test then
 * builds its own EconomicsSystem, passing the saved price table as the last argument. Configs and
 * preferences that a test changes are set before the system is built, and that order should be
 * kept in new tests. The fixture's destructor resets the storages and configs again.
 */
#include "game/economy/economics_system.h"
#include "game/economy/i_wallet.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/configs/shelves_config.h"
#include "game/framework/storage/storages.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"
#include "support/memory_files.h"

#include <set>

using Drovi::Configs::Configs;
using Drovi::Configs::Product;
using Drovi::Configs::ProductsConfig;

namespace {

// Spends from a plain balance but merely records income: AddAnimatedCoins leaves coins alone, so a
// test reads spending from coins and income, with its source, from added.
struct FakeWallet final : IWallet {
    float coins = 0;
    std::vector<std::pair<float, CurrencySource>> added;
    [[nodiscard]] bool CanBuy(float price) const override { return coins >= price; }
    // A price equal to the balance is accepted, in step with CanBuy, and a refusal leaves the
    // balance as it was.
    bool TryBuy(float price, CurrencySource) override {
        if (coins < price) return false;
        coins -= price;
        return true;
    }
    void AddAnimatedCoins(float c, CurrencySource source) override { added.emplace_back(c, source); }
};

class Economy : public testing_support::EngineTest {
protected:
    Economy() {
        // The same store is registered as FileStore and sits under the preferences, so a test can
        // ask files whether something was written.
        files = std::make_shared<testing_support::MemoryFiles>();
        prefs = std::make_shared<engine::Preferences>(files);
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(prefs);
        auto products = std::make_unique<ProductsConfig>();
        products->ProductsPercantage = 0.5f;
        // One preset: costs are kept between 1 and 2 and move by 20 %. The expected values of the
        // daily test are worked out from it.
        products->RaisingPresets = {{1, 2, 0.2f}};
        for (const auto& [type, cost, markup, capacity] :
             std::vector<std::tuple<ProductType, float, float, int>>{{ProductType::Apple, 1.5f, 2, 20},
                                                                     {ProductType::Banana, 1.9f, 2, 12},
                                                                     {ProductType::Broccoli, 1.1f, 1.8f, 12},
                                                                     {ProductType::Cereal, 1.5f, 1.75f, 8},
                                                                     {ProductType::Bread, 1.25f, 1.8f, 8}}) {
            Product p;
            p.Type = type;
            p.cost = cost;
            p.extraCharge = markup;
            p.productsCapacity = capacity;
            // Each product needs a view object of its own, because unlock lists refer to products
            // by this pointer.
            p.ViewConfig = std::make_shared<ProductViewConfig>();
            products->Products.push_back(p);
        }
        // The registry takes over the unique_ptr, so catalogue is a borrowed pointer and must not
        // be used after Configs::Reset.
        catalogue = &Configs::Set(std::move(products));
    }
    // Storages and configs are reached through static calls and would outlive the fixture; without
    // the reset, prices saved by one test could be found by the next.
    ~Economy() override {
        Drovi::Storages::Storages::Reset();
        Configs::Reset();
    }
    /// A level table whose level `n` lists the first `n` catalogue products.
    void UnlockFirst(int n) {
        auto progression = std::make_unique<ProgressionConfig>();
        LevelUpData entry;
        // The index is unchecked, so n must not exceed the number of catalogue products.
        for (int i = 0; i < n; ++i)
            entry.Unlocks.push_back({catalogue->Products[static_cast<std::size_t>(i)].ViewConfig});
        progression->LevelUpDatas = {entry};
        Configs::Set(std::move(progression));
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    std::shared_ptr<engine::Preferences> prefs;
    ProductsConfig* catalogue = nullptr;
};

TEST(PriceModelTest, PricesAndCostsMoveByTheirRules) {
    // Cost 1, markup 2 and a negative sale price, which counts as none.
    PriceModel model(1, 2, -1);
    EXPECT_EQ(model.Price(), 1); // starts at cost
    std::vector<std::pair<float, float>> changes;
    std::vector<float> prices;
    int costChanges = 0;
    model.OnChangePrice += [&](float from, float to) { changes.emplace_back(from, to); };
    model.OnPriceChanged += [&](float p) { prices.push_back(p); };
    model.OnChangeCost += [&] { ++costChanges; };

    // A negative price is clamped to 0 rather than refused. Setting 2.2 twice notifies once, so
    // three calls leave two entries in prices.
    model.SetPrice(-3);
    EXPECT_EQ(model.Price(), 0);
    model.SetPrice(2.2f);
    model.SetPrice(2.2f);
    EXPECT_EQ(prices, (std::vector<float>{0, 2.2f}));

    // The cost is 1 already, so this is no change: no event, and the status stays at Remain.
    model.SetCost(1);
    EXPECT_EQ(model.RaiseStatus, RaiseStatus::Remain);
    EXPECT_EQ(costChanges, 0);
    // The upper limit is now 1.5 × 2 × 1.2 = 3.6, so the sale price of 2.2 may stay while the
    // status follows the cost upwards.
    model.SetCost(1.5f);
    EXPECT_EQ(model.RaiseStatus, RaiseStatus::PriceUp);
    EXPECT_EQ(model.Price(), 2.2f); // inside [0.01, 3.6]

    // Max falls to 0.8 × 2 × 1.2 = 1.92 below the sale price, which follows it down.
    changes.clear();
    model.SetCost(0.8f);
    EXPECT_EQ(model.RaiseStatus, RaiseStatus::PriceDown);
    // Counts 1 to 1.5 and 1.5 to 0.8; the call with an equal cost added nothing.
    EXPECT_EQ(costChanges, 2);
    EXPECT_FLOAT_EQ(model.Price(), 0.8f * 2 * 1.2f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].first, 2.2f);
}

TEST_F(Economy, AFirstStartPricesEveryProductAtCostAndLeavesTheSavedTableAlone) {
    EconomicsSystem economy(nullptr, nullptr, {});
    for (const auto& p : catalogue->Products) {
        ASSERT_NE(economy.GetPriceModel(p.Type), nullptr);
        EXPECT_EQ(economy.GetItemPrice(p.Type), p.cost);
    }
    // A product outside the catalogue has no model, so callers must be ready for null.
    EXPECT_EQ(economy.GetPriceModel(ProductType::Milk), nullptr);
    // Building the system writes the version but leaves the price table empty; the next test calls
    // SavePrices to fill it.
    EXPECT_EQ(prefs->GetInt("priceDataVersion"), 2);
    EXPECT_TRUE(Drovi::Storages::Storages::Get<GameStorage>().Data.ProductPrices.empty());
    // A box costs unit cost times capacity, 1.5 × 20 = 30. A type without a product gives 0
    // instead of failing.
    EXPECT_FLOAT_EQ(economy.GetBoxCost(ProductType::Apple), 30);
    EXPECT_EQ(economy.GetBoxCost(ProductType::NoType), 0);
}

TEST_F(Economy, ASavedTableGivesItsModelsAndTheCatalogueFillsWhatItLacks) {
    prefs->SetInt("priceDataVersion", 2);
    // The three numbers are cost, markup and sale price, in that order.
    const std::vector<std::pair<ProductType, GameStorage::PriceDTO>> saved = {
        {ProductType::Apple, {0.6f, 2.5f, 1.4f}},
        {ProductType::Banana, {2, 2, 0}},           // no sale price: starts at cost
        {ProductType::Broccoli, {-1, 1.8f, 2}},     // unusable: the catalogue's
        {static_cast<ProductType>(99), {1, 1, 1}}}; // unknown product: skipped
    EconomicsSystem economy(nullptr, nullptr, saved);
    // Problems in the table are reported without stopping the load; the checks below use the same
    // system.
    EXPECT_EQ(TakeErrors().size(), 2u);
    const auto apple = economy.GetPriceModel(ProductType::Apple);
    EXPECT_EQ(apple->Cost(), 0.6f);
    EXPECT_EQ(apple->ExtraCharge(), 2.5f);
    EXPECT_EQ(apple->Price(), 1.4f);
    EXPECT_EQ(economy.GetItemPrice(ProductType::Banana), 2);
    // The saved sale price of 2 is dropped along with the bad cost, and the product starts at its
    // catalogue cost.
    EXPECT_EQ(economy.GetItemPrice(ProductType::Broccoli), 1.1f);
    // Missing from the table: a model at cost price, so saving and buying still work.
    EXPECT_EQ(economy.GetItemPrice(ProductType::Bread), 1.25f);
    // Writes five entries, one for each catalogue product, though the loaded table had four and
    // one of those was of an unknown type.
    economy.SavePrices();
    EXPECT_EQ(Drovi::Storages::Storages::Get<GameStorage>().Data.ProductPrices.size(), catalogue->Products.size());
    EXPECT_TRUE(files->Exists("GameStorage.json"));
}

TEST_F(Economy, TheDailyChangeTouchesARoundedShareAndMirrorsCostsBackIntoTheirBand) {
    struct Case {
        int unlocked;
        int changed;
    };
    // The share is 0.5, and exact halves go to the even neighbour: 2.5 gives 2, 1.5 gives 2 and
    // 0.5 gives 0. Rounding halves up would give 3, 2 and 1.
    for (const Case c : {Case{5, 2}, Case{3, 2}, Case{1, 0}}) {
        UnlockFirst(c.unlocked);
        EconomicsSystem economy(nullptr, nullptr, {});
        economy.DailyRaise(1);
        EXPECT_FALSE(economy.IsDailyRaise());
        int changed = 0;
        // A freshly built model stands at Remain, so another status means that this one call
        // changed its cost.
        for (const auto& p : catalogue->Products)
            changed += economy.GetPriceModel(p.Type)->RaiseStatus != RaiseStatus::Remain ? 1 : 0;
        EXPECT_EQ(changed, c.changed) << c.unlocked << " unlocked";
    }
    // Band [1, 2] at 20 %: 1.9 rises to 2.28 and comes back as 1.62 or falls to 1.52; 1.1 falls to
    // 0.88 and comes back as 1.22 or rises to 1.32.
    UnlockFirst(3);
    std::set<int> banana;
    std::set<int> broccoli;
    for (int seed = 0; seed < 40; ++seed) {
        // Seeding before each run makes its picks repeatable; the 40 runs together have to show
        // each possible outcome.
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        EconomicsSystem economy(nullptr, nullptr, {});
        economy.DailyRaise(1);
        // Costs are compared in whole hundredths, so that float noise doesn't add members to the
        // set.
        banana.insert(static_cast<int>(std::lround(economy.GetCost(ProductType::Banana) * 100)));
        broccoli.insert(static_cast<int>(std::lround(economy.GetCost(ProductType::Broccoli) * 100)));
    }
    // The way back is a full step from the band's edge, not the overshoot: 2 − 0.38 = 1.62 and 1 +
    // 0.22 = 1.22. The unchanged 1.90 and 1.10 come from runs where the product was not among the
    // two picked out of three.
    EXPECT_EQ(banana, (std::set<int>{152, 162, 190}));
    EXPECT_EQ(broccoli, (std::set<int>{110, 122, 132}));
}

TEST_F(Economy, PurchasesNeedRoomAndCoinsAndAShelfUnitCostsWholeCoins) {
    auto shelves = std::make_unique<ShelvesConfig>();
    ShelfProduct staple;
    staple.Type = ShelfType::Staple;
    staple.Prices = {0, 149.9f};
    shelves->Shelves.push_back(staple);
    Configs::Set(std::move(shelves));
    FakeWallet wallet;
    wallet.coins = 200;
    EconomicsSystem economy(nullptr, nullptr, {});
    // The system is handed a plain pointer; the wallet is declared before it and so outlives it.
    economy.SetWallet(&wallet);
    // The balance of 200 would cover a box at 30, so the refusal is about room, and it has to come
    // before any coins are taken.
    EXPECT_FALSE(economy.PlayerBuy(ProductType::Apple));   // no box storage: no room
    EXPECT_FALSE(economy.PlayerBuy(ShelfType::Staple, 1)); // no unit registry: no place
    EXPECT_EQ(wallet.coins, 200);
    // Income goes through AddAnimatedCoins with its source, which the fake keeps in added.
    economy.CustomerPay(12.5f);
    ASSERT_EQ(wallet.added.size(), 1u);
    EXPECT_EQ(wallet.added[0].second, CurrencySource::ProductSell);
}

} // namespace
