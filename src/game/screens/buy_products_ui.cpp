/*
 * Makes one row per catalogue product when the page is created and afterwards only refreshes those
 * rows. A refresh works out price, lock, badge and affordability from the level's systems and then
 * sorts. A tap marks the product as notified, tries to pay, places the box, refreshes the page and
 * lastly announces the purchase.
 */
#include "game/screens/buy_products_ui.h"

#include "game/economy/economics_system.h"
#include "game/economy/progression_system.h"
#include "game/floor/i_box_storage.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/wallet_service.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/storage/storages.h"

#include <cmath>

using Core::Systems::SaveSystem::SaveSystem;
using Drovi::Configs::Configs;
using Drovi::Configs::ProductsConfig;

void BuyProductsUI::OnCreate() {
    RemoveRows();
    const auto* products = Configs::Get<ProductsConfig>();
    const auto* progression = Configs::Get<ProgressionConfig>();
    if (!products) return;
    for (const Drovi::Configs::Product& product : products->Products) {
        ShopListElement& row = MakeRow();
        row.Construct(product, false, false, product.ContainerCost());
        row.SetPlayerLevelToUnlock(progression ? progression->GetPlayerLevelToUnlock(product.ViewConfig.get()) : 1);
        row.SetCount(product.ProductsCapacity());
        _listElements.emplace_back(&row);
    }
}

void BuyProductsUI::UpdateList() {
    const auto* progression = Configs::Get<ProgressionConfig>();
    const auto* economics = LevelSystem<EconomicsSystem>();
    const auto* boxes = LevelSystem<IBoxStorage>();
    const auto* level = LevelSystem<ProgressionSystem>();
    auto* save = LevelSystem<SaveSystem>();
    const IWalletService* wallet = WalletService::Instance;
    // Without a box storage, or without free space in it, no row can be bought, however many coins
    // there are.
    const bool hasSpace = boxes && boxes->HasFreeSpaces();
    const int currentLevel = level ? level->CurrentLevel() : 0;
    for (const auto& row : _listElements) {
        if (!row) continue;
        const Drovi::Configs::Product& product = row->Product;
        const float cost = economics ? economics->GetBoxCost(product.Type) : product.ContainerCost();
        // The wallet is asked about whole coins, rounded up: for a cost of 12.3 it must be able to
        // pay 13, while the row is still given 12.3.
        const bool canBuy = hasSpace && wallet && wallet->CanBuy(std::ceil(cost));
        const bool unlocked = progression && progression->IsUnlocked(product, currentLevel);
        const int levelToUnlock = progression ? progression->GetPlayerLevelToUnlock(product.ViewConfig.get()) : 1;
        // A locked product gets no badge, and an unlocked one loses it once the save system counts
        // it as notified.
        row->ShowNewLabel(unlocked && save && !save->IsProductNotified(product.Type));
        row->SetPrice(cost);
        row->SetUnlocked(product, unlocked, levelToUnlock);
        row->SetPlayerLevelToUnlock(levelToUnlock);
        row->SetCanBuy(canBuy);
    }
    SortRows();
}

ShopListElement* BuyProductsUI::GetElementByType(ProductType product) const {
    for (const auto& row : _listElements) {
        if (row && row->Product.Type == product) return row.Get();
    }
    return nullptr;
}

void BuyProductsUI::OnRowClicked(ShopListElement& row) {
    const ProductType product = row.Product.Type;
    auto* save = LevelSystem<SaveSystem>();
    if (save) save->NotifyProduct(product);
    bool bought = false;
    {
        // The coins and the box they paid for reach the disk in one write, once the box is in place.
        const Drovi::Storages::Storages::SaveBatch batch;
        auto* economics = LevelSystem<EconomicsSystem>();
        auto* boxes = LevelSystem<IBoxStorage>();
        // PlayerBuy stands last in the condition, so nothing is paid when there is no storage to
        // put the box in.
        if (economics && boxes && economics->PlayerBuy(product)) {
            boxes->SpawnContainer(product, true);
            bought = true;
        }
    }
    // The refresh also runs after a failed purchase, because the tap has already changed the
    // notified state. The event comes after it, so listeners find refreshed rows.
    UpdateList();
    if (bought) GameEvents::OnProductBought.Invoke(product);
}
