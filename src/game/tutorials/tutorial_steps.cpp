/*
 * Gives the tutorials free functions to reach the screens, level systems and player, and to act on
 * them. Nothing found is kept between calls: lookups are made afresh, because screens and level
 * systems come and go. Pointer lookups can return null, which callers must check, while the
 * actions skip whatever they cannot find.
 */
#include "game/tutorials/tutorial_steps.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/day/working_day_system.h"
#include "game/floor/arrow_indicator.h"
#include "game/floor/box_container.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/i_store_control.h"
#include "game/floor/item_storage.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/framework/services/services.h"
#include "game/framework/services/systems_scope.h"
#include "game/player/player.h"
#include "game/screens/game_ui.h"
#include "game/screens/shop_ui.h"
#include "game/screens/transition_ui.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TutorialSteps {

namespace {
constexpr float NO_FADE_WAIT = 0.5f; ///< Seconds.

// The HUD stores only the widget's place, so the component is looked up on the object that holds
// it; an unset place or a missing component gives null.
template <class T> T* OnHud(const engine::Ref<engine::RectTransform>& place) {
    return place ? place->Owner().Get<T>().Get() : nullptr;
}

template <class T> T* LevelSystem() {
    // The scope is asked for a system only once it is initialised, so calls outside a level get
    // null.
    return SystemLocator::SystemsScope::IsInitialied() ? SystemLocator::SystemsScope::Get<T>() : nullptr;
}
} // namespace

bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values: 1000 and 1000.0005 match, as 0.0005 is below 0.001. The
    // tiny floor lets two zeros pass the strict comparison, but 0 and 0.0000001 still differ.
    return std::abs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
}

GameUI* Hud() { return Screen<GameUI>(); }

TaskWidget* Banner() {
    GameUI* hud = Hud();
    return hud ? OnHud<TaskWidget>(hud->TaskWidget) : nullptr;
}

UIFinger* Finger() {
    GameUI* hud = Hud();
    return hud ? OnHud<UIFinger>(hud->UIFinger) : nullptr;
}

UITutorial* Overlay() { return Screen<UITutorial>(); }

engine::Routine WaitForDayFade() {
    const TransitionUI* fade = Screen<TransitionUI>();
    if (fade && fade->IsFading()) {
        auto faded = engine::Until([] {
            // Looked up again at each check, because the screen may go away while the routine is
            // suspended; a missing screen ends the wait.
            const TransitionUI* screen = Screen<TransitionUI>();
            return !screen || !screen->IsFading();
        });
        co_await std::move(faded);
    } else {
        // With no fade running there is still a short pause, so the caller never goes on at once.
        auto wait = engine::Seconds(NO_FADE_WAIT);
        co_await wait;
    }
}

WorkingDaySystem* Day() { return LevelSystem<WorkingDaySystem>(); }

SignBoard* Sign() {
    WorkingDaySystem* day = Day();
    return day ? day->SignBoard() : nullptr;
}

ItemStorage* FirstUnit(ShelfType type) {
    const ProductPoints* points = LevelSystem<ProductPoints>();
    if (!points) return nullptr;
    // The order of the points decides which unit wins when several have the type; empty entries
    // are skipped.
    for (const auto& unit : points->Points()) {
        if (unit && unit->Type == type) return unit.Get();
    }
    return nullptr;
}

engine::Transform* FirstTakenArrow() {
    IPoolService* pools = Services::Pools();
    if (!pools) return nullptr;
    for (const auto& element : pools->GetPool<ArrowIndicator>().GetPooledElements()) {
        if (element) return &element->GetTransform();
    }
    return nullptr;
}

void PointGoalAt(engine::Transform* target) {
    // A null target is passed on, which is the same call ReleaseLocks makes to drop the goal.
    if (IGoalMarker::Instance) IGoalMarker::Instance->SetObject(target);
}

void TurnPlayerTo(engine::Transform& target) {
    if (Player::Instance) Player::Instance->LookAt(target);
}

void TopUpWallet(float amount) {
    IWalletService* wallet = Services::Wallet();
    if (!wallet) return;
    const float coins = wallet->WalletCoins();
    // Only the gap is paid: with 30 coins and an amount of 50, 20 are added. A wallet that already
    // has enough is left alone, so repeated calls do not pile up coins.
    if (coins < amount) wallet->AddWalletCoins(amount - coins, CurrencySource::None);
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void LockShop(bool a, bool b, bool c) {
    // True enables and false locks: `a` covers this button and the shop's background and buy
    // buttons, `b` equipment and `c` groceries. LockShop(false, true, false) leaves only equipment
    // tappable. The HUD button is set even when there is no shop screen.
    if (GameUI* hud = Hud()) SetInteractable(hud->ProductsButton.Get(), a);
    ShopUI* shop = Screen<ShopUI>();
    if (!shop) return;
    SetInteractable(shop->BgButton(), a);
    SetInteractable(shop->BuyShopButton(), a);
    SetInteractable(shop->EquipmentButton(), b);
    SetInteractable(shop->GroceriesButton(), c);
}

void ClearShelfIntoStorage(Shelf& shelf) {
    // Type and count are read before Clear, since afterwards the shelf no longer tells what it
    // held.
    const ProductType type = shelf.Type();
    const int goods = shelf.ItemsCount();
    shelf.Clear();
    // A shelf without a product type has nothing to hand back, so it is only cleared.
    if (IBoxStorage* storage = LevelSystem<IBoxStorage>(); storage && type != ProductType::NoType)
        storage->TakeBackGoods(type, goods);
}

bool StorageHolds(ProductType type) {
    const IBoxStorage* storage = LevelSystem<IBoxStorage>();
    if (!storage) return false;
    const auto& boxes = storage->GetContainers();
    // Empty entries in the container list are passed over, and one matching box is enough.
    return std::any_of(boxes.begin(), boxes.end(),
                       [type](const auto& box) { return box && box->ContainerProductType() == type; });
}

bool ShopHolds(ProductType type) {
    // The boxes are asked first; the units are searched only when no box has the type.
    if (StorageHolds(type)) return true;
    const ProductPoints* points = LevelSystem<ProductPoints>();
    if (!points) return false;
    const auto units = points->GetItemStorages(true);
    return std::any_of(units.begin(), units.end(), [type](const auto& unit) { return unit && unit->HasItem(type); });
}

void OnlyShelfInteractable(ItemStorage& unit, const Shelf* shelf) {
    for (const auto& s : unit.Shelves()) {
        if (!s) continue;
        // A null shelf switches every shelf of the unit on, which is how a restriction is lifted.
        const bool on = !shelf || s.Get() == shelf;
        s->SetInteractable(on);
        // A shelf that is switched off during an interaction has it ended here, so the player is
        // not left holding on to a locked shelf.
        if (!on && s->IsInInteraction()) s->InteractionFinish();
    }
}

} // namespace TutorialSteps
