/*
 * Keeps a price model per product and runs the shop's payments through the wallet. The constructor
 * fills the table from the saved prices first and the product catalogue second; after that the
 * getters, SavePrices and DailyRaise work on those same models. Purchases check for room before
 * they ask the wallet for coins, and they fail until SetWallet has supplied one. Cost changes stay
 * in memory until SavePrices copies them into the saved record.
 */
#include "game/economy/economics_system.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "game/economy/i_wallet.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/debug.h"
#include "game/framework/utils/extension_methods.h"

#include <algorithm>
#include <cmath>

using Drovi::Configs::Configs;
using Drovi::Configs::ProductsConfig;

namespace {
engine::Preferences* Prefs() {
    engine::Application* app = engine::Application::Current();
    return app ? app->Device<engine::Preferences>() : nullptr;
}

bool Usable(float value) { return std::isfinite(value) && value >= 0; }
} // namespace

EconomicsSystem::EconomicsSystem(engine::Ref<ProductPoints> productPoints, IBoxStorage* boxStorage,
                                 const std::vector<std::pair<ProductType, GameStorage::PriceDTO>>& savedPrices)
    : _productPoints(std::move(productPoints))
    , _boxStorage(boxStorage)
    , _productsConfig(Configs::Get<ProductsConfig>()) {
    engine::Preferences* prefs = Prefs();
    const int version = prefs ? prefs->GetInt(PRICE_DATA_VERSION_KEY, 0) : 0;
    // Saved prices count only when they were written under the current version. Otherwise the
    // table is ignored, the current version is stored and the models come from the catalogue
    // alone. Without preferences the version reads as 0, which also rules the saved table out.
    if (version == PRICE_DATA_VERSION && !savedPrices.empty()) {
        for (const auto& [type, dto] : savedPrices) {
            if (type == ProductType::NoType || !IsProductType(static_cast<int>(type))) {
                Debug::LogError(engine::Format("Saved price of unknown product {0} skipped", static_cast<int>(type)));
                continue;
            }
            // A skipped entry leaves its product without a model, so the catalogue loop below can
            // supply one. A price of 0 or less passes this test because PriceModel replaces it
            // with the cost.
            if (!Usable(dto.Cost) || !Usable(dto.ExtraCharge) || !std::isfinite(dto.Price)) {
                Debug::LogError(
                    engine::Format("Saved price of {0} cannot be used; catalogue price taken", ToString(type)));
                continue;
            }
            Add(type, dto.Cost, dto.ExtraCharge, dto.Price);
        }
    } else if (prefs) {
        prefs->SetInt(PRICE_DATA_VERSION_KEY, PRICE_DATA_VERSION);
        prefs->Save();
    }
    // Every catalogue product gets a model: one that the saved table lacks starts at cost price.
    if (_productsConfig) {
        for (const auto& p : _productsConfig->Products)
            Add(p.Type, p.cost, p.extraCharge, -1);
    }
    IsInitialied = true;
}

void EconomicsSystem::Add(ProductType product, float cost, float extraCharge, float price) {
    // The first model added for a product wins. This lets saved prices take precedence over the
    // catalogue and makes a duplicate entry harmless to the models already handed out.
    if (GetPriceModel(product)) return;
    _itemsPrices.emplace_back(product, std::make_shared<PriceModel>(cost, extraCharge, price));
}

bool EconomicsSystem::GetItemPriceModel(ProductType product, std::shared_ptr<PriceModel>& model) const {
    model = GetPriceModel(product);
    return model != nullptr;
}

std::shared_ptr<PriceModel> EconomicsSystem::GetPriceModel(ProductType product) const {
    for (const auto& [type, model] : _itemsPrices) {
        if (type == product) return model;
    }
    return nullptr;
}

PriceModel* EconomicsSystem::Require(ProductType product, std::string_view operation) const {
    // The raw pointer outlives the temporary shared pointer because _itemsPrices holds its own
    // share of the model.
    PriceModel* model = GetPriceModel(product).get();
    if (!model) Debug::LogError(engine::Format("{0}: no price model for {1}", operation, ToString(product)));
    return model;
}

float EconomicsSystem::GetItemPrice(ProductType product) const {
    const PriceModel* model = Require(product, "GetItemPrice");
    return model ? model->Price() : 0;
}

float EconomicsSystem::GetCost(ProductType product) const {
    // An empty product is an ordinary question here, so it returns 0 before Require can log an
    // error.
    if (product == ProductType::NoType) return 0;
    const PriceModel* model = Require(product, "GetCost");
    return model ? model->Cost() : 0;
}

float EconomicsSystem::GetBoxCost(ProductType product) const {
    if (product == ProductType::NoType || !_productsConfig) return 0;
    const PriceModel* model = Require(product, "GetBoxCost");
    if (!model) return 0;
    return model->Cost() * static_cast<float>(_productsConfig->GetProduct(product).ProductsCapacity());
}

float EconomicsSystem::GetProductProfit(ProductType product) const {
    const PriceModel* model = Require(product, "GetProductProfit");
    return model ? model->Profit() : 0;
}

bool EconomicsSystem::TryBuyContainer(ProductType product) {
    // Space is checked before payment, so a full storage costs the player nothing.
    if (!_boxStorage || !_boxStorage->HasFreeSpaces()) return false;
    return _wallet && _wallet->TryBuy(GetBoxCost(product), CurrencySource::ProductBuy);
}

bool EconomicsSystem::PlayerBuy(ProductType product) {
    const bool result = TryBuyContainer(product);
    Debug::Log(engine::Format(result ? "Transaction succeed : {0}" : "Transaction failed : {0}", ToString(product)));
    return result;
}

bool EconomicsSystem::PlayerBuy(ShelfType shelf, int level) {
    const auto* shelves = Configs::Get<ShelvesConfig>();
    const float price = shelves ? shelves->GetShelfPrice(shelf, level) : 0;
    bool result = false;
    // Payment comes last, once a free place and a wallet are known to exist. The fraction is
    // dropped from the price: 149.9 is charged as 149.
    if (_productPoints && _productPoints->HasPlaces() && _wallet)
        result = _wallet->TryBuy(std::trunc(price), CurrencySource::MarketUpgrade);
    Debug::Log(engine::Format(result ? "Transaction succeed : {0}" : "Transaction failed : {0}", ToString(shelf)));
    return result;
}

bool EconomicsSystem::CanBuy(int price) const { return _wallet && _wallet->CanBuy(static_cast<float>(price)); }

void EconomicsSystem::CustomerPay(float coins) {
    if (_wallet) _wallet->AddAnimatedCoins(coins, CurrencySource::ProductSell);
}

void EconomicsSystem::SavePrices() {
    auto& data = Drovi::Storages::Storages::Get<GameStorage>().Data;
    if (_productsConfig) {
        for (const auto& p : _productsConfig->Products) {
            // Only catalogue products are written, and the file is saved once after the loop
            // instead of once per product.
            if (const PriceModel* model = Require(p.Type, "SavePrices"))
                data.SetPrice(p.Type, {model->Cost(), model->ExtraCharge(), model->Price()});
        }
    }
    Drovi::Storages::Storages::Save<GameStorage>();
}

void EconomicsSystem::DailyRaise(int currentLevel) {
    const engine::Color cyan{0, 1, 1, 1};
    ColorLog::Log("///////////// DAILY PRICES RAISE ////////////", cyan);
    // The flag covers the whole loop because SetCost invokes OnChangeCost synchronously for each
    // changed product; a listener can ask IsDailyRaise to tell this change from another.
    _isDailyRaise = true;
    const auto* progression = Configs::Get<ProgressionConfig>();
    if (progression && _productsConfig) {
        auto unlocked = progression->GetUnlockedProductsOnLevel(currentLevel);
        std::shuffle(unlocked.begin(), unlocked.end(), engine::Random::Generator());
        // Taking the first n of a shuffled list picks n different products at random. With a share
        // of 0.25 and 8 unlocked products, n is 2. The size test in the loop covers a share above
        // 1.
        const int n =
            ExtensionMethods::RoundToInt(_productsConfig->ProductsPercantage * static_cast<float>(unlocked.size()));
        for (int i = 0; i < n && i < static_cast<int>(unlocked.size()); ++i)
            RaiseCost(_productsConfig->GetProduct(unlocked[static_cast<std::size_t>(i)]).Type);
    }
    _isDailyRaise = false;
    ColorLog::Log("///////////// END DAILY PRICES RAISE ////////////", cyan);
}

// Reads _productsConfig without a check, so it may be called only after the caller has tested it,
// as DailyRaise does.
void EconomicsSystem::RaiseCost(ProductType product) {
    PriceModel* model = Require(product, "DailyRaise");
    if (!model) return;
    const float sign = engine::Random::Value() < 0.5f ? 1.0f : -1.0f;
    const float cost = model->Cost();
    const auto raising = _productsConfig->GetRaising(cost);
    if (raising.IsEmpty()) return;
    float next = (1 + sign * raising.RaisePercent) * cost;
    // The full size of the change is measured from the bound, not just the overshoot. With cost
    // 10, a 0.1 change downwards and a minimum of 9.5, next is 9 and d is 1, so the new cost
    // becomes 10.5.
    const float d = std::abs(cost - next);
    // A change that would leave the preset's band is mirrored back into it.
    if (next < raising.MinBound) next = raising.MinBound + d;
    // Tested on the result of the line above, so a cost lifted off the minimum can still be
    // brought down from the maximum in a narrow band.
    if (next > raising.MaxBound) next = raising.MaxBound - d;
    model->SetCost(next);
    Debug::LogFormat("Product {0} cost: {1} new cost: {2}", ToString(product), cost, next);
}
