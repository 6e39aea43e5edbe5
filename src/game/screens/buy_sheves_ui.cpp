/*
 * Rebuilds the whole equipment page from the configured shelves and the units that are not yet
 * activated. Each refresh discards the old rows, makes new ones with their price, lock and badge,
 * and sorts them. A tap pays for a unit, unlocks it, rebuilds the page and then announces the
 * purchase.
 */
#include "game/screens/buy_sheves_ui.h"

#include "game/economy/economics_system.h"
#include "game/economy/progression_system.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/wallet_service.h"
#include "game/framework/storage/save_system.h"
#include "game/framework/storage/storages.h"

#include <cmath>

using Core::Systems::SaveSystem::SaveSystem;
using Drovi::Configs::Configs;

void BuyShevesUI::OnFirstFrame() { UpdateList(); }

void BuyShevesUI::UpdateList() {
    RemoveRows();
    const auto* shelves = Configs::Get<ShelvesConfig>();
    const auto* progression = Configs::Get<ProgressionConfig>();
    const auto* points = LevelSystem<ProductPoints>();
    const auto* level = LevelSystem<ProgressionSystem>();
    auto* save = LevelSystem<SaveSystem>();
    const IWalletService* wallet = WalletService::Instance;
    if (!shelves || !points) return;
    const int currentLevel = level ? level->CurrentLevel() : 0;
    for (const ShelfProduct& shelf : shelves->Shelves) {
        // A kind gets one row for each inactive position, so a kind with positions 2 and 3
        // inactive appears twice, each with its own price and unlock level.
        for (const int position : points->GetNotActivatedIndexes(shelf.Type)) {
            ShopListElement& row = MakeRow();
            row.Construct(shelf, position);
            const int levelToUnlock =
                progression ? progression->GetPlayerLevelToUnlock(shelf.ViewConfig.get(), position) : 1;
            // Positions count from 0 and price levels from 1, so position 2 is priced as level 3.
            // The fraction is dropped: 149.9 is checked against the wallet as 149.
            const float price = std::trunc(shelf.GetPrice(position + 1));
            const bool canBuy = points->HasPlaceFor(shelf.Type) && wallet && wallet->CanBuy(price);
            const bool unlocked = currentLevel >= levelToUnlock;
            row.ShowNewLabel(unlocked && save && !save->IsShelfNotified(shelf.Type));
            row.SetCanBuy(canBuy);
            row.SetPlayerLevelToUnlock(levelToUnlock);
            row.SetUnlocked(shelf, unlocked, levelToUnlock);
            _listElements.emplace_back(&row);
        }
    }
    SortRows();
}

ShopListElement* BuyShevesUI::GetElementByType(ShelfType shelf) const {
    for (const auto& row : _listElements) {
        if (row && row->ShelfProduct.Type == shelf) return row.Get();
    }
    return nullptr;
}

void BuyShevesUI::OnRowClicked(ShopListElement& row) {
    // The kind and level are copied out first because UpdateList removes the rows; `row` must not
    // be used after that call.
    const ShelfType shelf = row.ShelfProduct.Type;
    const int purchaseLevel = row.UpgradeLevel() + 1;
    auto* save = LevelSystem<SaveSystem>();
    if (save) save->NotifyShelf(shelf);
    bool bought = false;
    {
        // The coins and the unit they paid for reach the disk in one write, once the unit is in use.
        const Drovi::Storages::Storages::SaveBatch batch;
        auto* economics = LevelSystem<EconomicsSystem>();
        auto* points = LevelSystem<ProductPoints>();
        // The payment is tried only when the points exist, since otherwise no unit could be
        // unlocked for it.
        if (economics && points && economics->PlayerBuy(shelf, purchaseLevel)) {
            points->Unlock(shelf);
            bought = true;
        }
    }
    UpdateList();
    if (bought) GameEvents::OnNewShelfBought.Invoke(shelf);
}
