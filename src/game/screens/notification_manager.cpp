/*
 * Collects the products and shelf kinds that a level-up newly unlocks, for other code to query.
 * Initialize ties static handlers to three events: the level-up handler appends to the lists, and
 * closing a shop page empties the list that belongs to it. The lists are static, so the whole
 * program shares them.
 */
#include "game/screens/notification_manager.h"

#include "engine/scene/application.h"
#include "game/economy/progression_system.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"

#include <algorithm>

namespace Drovi::Managers {

namespace {
/// The handlers are static; this address identifies them in the events' subscriber lists.
const int subscriber = 0;
} // namespace

void NotificationManager::Initialize() {
    newProducts.clear();
    newShelves.clear();
    // The numbers 1, 2 and 3 pair each subscription with its Unsubscribe at the application's end,
    // so both places must change together.
    GameEvents::OnLevelUp.Subscribe(&subscriber, 1, [] { OnLevelUp(); });
    GameEvents::OnShopGroceriesPageClosed.Subscribe(&subscriber, 2, [] { OnGroceriesClosed(); });
    GameEvents::OnShopShelvesPageClosed.Subscribe(&subscriber, 3, [] { OnShelvesClosed(); });
    // Nothing unsubscribes while the game runs; a run that ends leaves nothing behind for the next.
    engine::Application::AtEnd([] {
        GameEvents::OnLevelUp.Unsubscribe(&subscriber, 1);
        GameEvents::OnShopGroceriesPageClosed.Unsubscribe(&subscriber, 2);
        GameEvents::OnShopShelvesPageClosed.Unsubscribe(&subscriber, 3);
        newProducts.clear();
        newShelves.clear();
    });
}

const ProgressionConfig* NotificationManager::progressionsConfig() {
    return Drovi::Configs::Configs::Get<ProgressionConfig>();
}

bool NotificationManager::HasNewProduct(ProductType product) {
    return std::find(newProducts.begin(), newProducts.end(), product) != newProducts.end();
}

bool NotificationManager::HasNewShelf(ShelfType shelf) {
    return std::find(newShelves.begin(), newShelves.end(), shelf) != newShelves.end();
}

void NotificationManager::NewProductShowed(ProductType product) {
    // Takes out one entry, so a product listed twice still counts as new after the first call. An
    // unlisted product changes nothing.
    const auto it = std::find(newProducts.begin(), newProducts.end(), product);
    if (it != newProducts.end()) newProducts.erase(it);
}

void NotificationManager::OnLevelUp() {
    const ProgressionConfig* progression = progressionsConfig();
    // The scope is asked for the system only once it is initialised; before that, a level-up adds
    // nothing.
    if (!SystemLocator::SystemsScope::IsInitialied()) return;
    const ProgressionSystem* system = SystemLocator::SystemsScope::Get<ProgressionSystem>();
    if (!progression || !system) return;
    const int level = system->CurrentLevel();
    if (const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>()) {
        for (const Drovi::Configs::Product& p : products->Products) {
            // Picks what opens exactly at this level. At level 5, an item open since level 3
            // passes both checks and is skipped, while one that opens at 5 is still locked at 4
            // and is added.
            if (progression->IsUnlocked(p, level) && !progression->IsUnlocked(p, level - 1))
                newProducts.push_back(p.Type);
        }
    }
    if (const auto* shelves = Drovi::Configs::Configs::Get<ShelvesConfig>()) {
        for (const ShelfProduct& s : shelves->Shelves) {
            if (progression->IsUnlocked(s, level) && !progression->IsUnlocked(s, level - 1))
                newShelves.push_back(s.Type);
        }
    }
}

} // namespace Drovi::Managers
