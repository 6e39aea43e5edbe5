#pragma once

#include "engine/core/ref.h"
#include "game/economy/price_model.h"
#include "game/framework/storage/game_storage.h"

#include <memory>
#include <utility>
#include <vector>

class IWallet;
class IBoxStorage;
class ProductPoints;
namespace Drovi::Configs {
class ProductsConfig;
}

/// The shop's money: one price model per product, box and shelf-unit purchases, a customer's
/// payout, the saved price table and the daily change of costs. Built anew at every level load.
class EconomicsSystem {
public:
    static constexpr int PRICE_DATA_VERSION = 2;
    static constexpr std::string_view PRICE_DATA_VERSION_KEY = "priceDataVersion";

    /// `savedPrices` is the saved record's price table; `boxStorage` and `wallet` must outlive
    /// this object (they live with the level and for the run).
    EconomicsSystem(engine::Ref<ProductPoints> productPoints, IBoxStorage* boxStorage,
                    const std::vector<std::pair<ProductType, GameStorage::PriceDTO>>& savedPrices);

    static inline bool IsInitialied = false;

    void SetWallet(IWallet* wallet) { _wallet = wallet; }
    [[nodiscard]] bool IsDailyRaise() const { return _isDailyRaise; }

    /// The model of a product, or null when it has none. Models are shared so that a holder
    /// that outlives this economy (a screen across a level load) never dangles.
    bool GetItemPriceModel(ProductType product, std::shared_ptr<PriceModel>& model) const;
    [[nodiscard]] std::shared_ptr<PriceModel> GetPriceModel(ProductType product) const;
    [[nodiscard]] float GetItemPrice(ProductType product) const;
    [[nodiscard]] float GetCost(ProductType product) const;
    /// One box: the current cost times the box's capacity.
    [[nodiscard]] float GetBoxCost(ProductType product) const;
    [[nodiscard]] float GetProductProfit(ProductType product) const;

    bool PlayerBuy(ProductType product);
    bool TryBuyContainer(ProductType product);
    bool PlayerBuy(ShelfType shelf, int level);
    [[nodiscard]] bool CanBuy(int price) const;
    void CustomerPay(float coins);
    /// Writes every model into the saved record and saves the file.
    void SavePrices();
    void DailyRaise(int currentLevel);

private:
    void Add(ProductType product, float cost, float extraCharge, float price);
    void RaiseCost(ProductType product);
    /// The model, or null with an error naming the product and the operation.
    [[nodiscard]] PriceModel* Require(ProductType product, std::string_view operation) const;

    std::vector<std::pair<ProductType, std::shared_ptr<PriceModel>>> _itemsPrices;
    engine::Ref<ProductPoints> _productPoints;
    IBoxStorage* _boxStorage = nullptr;
    IWallet* _wallet = nullptr;
    const Drovi::Configs::ProductsConfig* _productsConfig = nullptr;
    bool _isDailyRaise = false;
};
