/*
 * Runs the closing lesson from opening the store to stocking a new unit with cereal. StartTutorial
 * is one coroutine that mostly waits on polled game state; the payment event only moves the serve
 * banner's counter. It forks once, on whether the staple unit was owned at the start, and the two
 * paths meet again at the cereal purchase. FocusOn prepares each control the player must press,
 * and MakeRoomInStorage is awaited as a step of its own before the shop is locked.
 */
#include "game/tutorials/serve5_clients_tutorial.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/day/working_day_system.h"
#include "game/economy/economics_system.h"
#include "game/economy/experience_model.h"
#include "game/economy/progression_system.h"
#include "game/floor/available_shelf_indicator.h"
#include "game/floor/box_container.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/item_storage.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/framework/configs/clock_config.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/shelves_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/services.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/utils/extension_methods.h"
#include "game/player/carriable_box.h"
#include "game/player/player.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/buy_sheves_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/shop_list_element.h"
#include "game/screens/shop_ui.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"

#include <algorithm>
#include <cmath>

using SystemLocator::SystemsScope;

namespace {
// Experience is fractional, while the banner counts whole payments.
int Rounded(float value) { return ExtensionMethods::RoundToInt(value); }

// Empty entries in the storage list are skipped, and no storage means no box.
bool HasBoxOf(ProductType type) {
    const IBoxStorage* storage = SystemsScope::Get<IBoxStorage>();
    if (!storage) return false;
    const auto& boxes = storage->GetContainers();
    return std::any_of(boxes.begin(), boxes.end(),
                       [type](const auto& box) { return box && box->ContainerProductType() == type; });
}

// The cast gives null for a container that is not a BoxContainer, so carrying something else, or a
// box of another product, does not pass the take step.
bool CarriesBoxOf(ProductType type) {
    if (!Player::Instance || !Player::Instance->HasContainer()) return false;
    const auto* box = dynamic_cast<const BoxContainer*>(Player::Instance->CurrentContainer());
    return box && box->ContainerProductType() == type;
}

// Falls back to 0 without an economics system, which then adds nothing to a top-up.
float CerealBoxCost() {
    const EconomicsSystem* economics = SystemsScope::Get<EconomicsSystem>();
    return economics ? economics->GetBoxCost(ProductType::Cereal) : 0;
}

// A normalized position of 1 is the top of the list. A missing page or scroll is skipped.
void ScrollToTop(ShopPage* page) {
    if (engine::ScrollRect* scroll = page ? page->Scroll() : nullptr) scroll->SetVerticalNormalizedPosition(1);
}
} // namespace

// The flag allows one subscription at a time; a second would count each payment twice.
void Serve5ClientsTutorial::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::OnCustomerPayed.Subscribe(this, &Serve5ClientsTutorial::OnCustomerPayed);
}

void Serve5ClientsTutorial::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnCustomerPayed.Unsubscribe(this, &Serve5ClientsTutorial::OnCustomerPayed);
}

// The fifth payment shows 5 of 5; later ones still raise the count but leave the banner alone. The
// count does not end the serve step, which waits for the level.
void Serve5ClientsTutorial::OnCustomerPayed() {
    ++_current;
    if (_current > SERVE_GOAL) return;
    if (TaskWidget* banner = TutorialSteps::Banner()) banner->IncrementCounter(_current, SERVE_GOAL);
}

// The overlay goes last among its siblings to be drawn over them, then the control, banner and
// finger are given their own orders so that they stand out from it. The overlay must exist; a
// control without a rect is still lifted, only without the focus shape.
void Serve5ClientsTutorial::FocusOn(engine::Button& control) {
    UITutorial& overlay = *TutorialSteps::Overlay();
    overlay.GetTransform().SetAsLastSibling();
    if (const auto rect = control.Owner().Get<engine::RectTransform>()) overlay.ShowTutorial(*rect, true, "IdleUI");
    SetClickableAndUplayer(control.Owner(), CONTROL_ORDER);
    if (TaskWidget* banner = TutorialSteps::Banner()) SetClickableAndUplayer(banner->Owner(), CONTROL_ORDER);
    if (engine::SceneObject* finger = overlay.GetFinger()) SetClickableAndUplayer(*finger, FINGER_ORDER);
}

// Returns at once when there is a free space. Otherwise it waits for one, then clears the marker
// and closes its task, so the caller can open the next one on an idle banner.
engine::Routine Serve5ClientsTutorial::MakeRoomInStorage() {
    IBoxStorage& storage = *SystemsScope::Get<IBoxStorage>();
    if (storage.HasFreeSpaces()) co_return;
    TaskWidget& banner = *TutorialSteps::Banner();
    banner.OpenNewTask("Make room in the storage", false, 0, 1);
    TutorialSteps::PointGoalAt(&storage.GetTransform());
    auto room = engine::Until([&storage] { return storage.HasFreeSpaces(); });
    co_await std::move(room);
    TutorialSteps::PointGoalAt(nullptr);
    banner.CloseCurrentTask();
    auto closed = engine::Seconds(0.5f);
    co_await closed;
}

// The HUD, its shop button, banner, finger, shop screen, staple unit and day system must exist, as
// they are dereferenced without a check. The counter is reset before subscribing, so no payment is
// lost between the two.
engine::Routine Serve5ClientsTutorial::StartTutorial() {
    _current = 0;
    Subscribe();
    GameUI& hud = *TutorialSteps::Hud();
    TaskWidget& banner = *TutorialSteps::Banner();
    UIFinger& finger = *TutorialSteps::Finger();
    ShopUI& shop = *TutorialSteps::Screen<ShopUI>();
    ItemStorage& staple = *TutorialSteps::FirstUnit(ShelfType::Staple);
    // Taken once, before anything is sold. The purchase below activates this same object, so a
    // later reading could not tell a unit owned earlier from one just bought.
    _stapleOwned = staple.Owner().ActiveSelf();
    if (!_stapleOwned) staple.Owner().SetActive(false);
    co_await engine::NextFrame();

    auto fade = TutorialSteps::WaitForDayFade();
    co_await std::move(fade);

    // A day at its closing hour is ended first.
    IClockService* clock = Services::Clock();
    const auto* clockConfig = Drovi::Configs::Configs::Get<ClockConfig>();
    // Runs only when the hour is exactly 18; at 17, or with no clock, the routine goes straight on
    // to opening the store.
    if (clock && clock->Hours() == END_THIS_DAY_HOUR) {
        banner.OpenNewTask("End this day", false, 0, 1);
        const int closing = clockConfig ? clockConfig->DayEndHour : END_THIS_DAY_HOUR;
        auto ended = engine::Until([clock, closing] { return clock->Hours() != closing; });
        co_await std::move(ended);
    }
    auto settle = engine::Seconds(1);
    co_await settle;

    // Open the store.
    SignBoard* sign = TutorialSteps::Sign();
    // Without a sign the marker and finger get no target, but the step still waits for the day to
    // start.
    TutorialSteps::PointGoalAt(sign ? &sign->GetTransform() : nullptr);
    finger.TrackObject(sign ? &sign->GetTransform() : nullptr, "", 0, false);
    banner.OpenNewTask("Open store", false, 0, 1);
    WorkingDaySystem& day = *TutorialSteps::Day();
    // A day already under way passes at once.
    auto opened = engine::Until([&day] { return day.IsWorkingDayStarted(); });
    co_await std::move(opened);
    banner.CloseCurrentTask();
    TutorialSteps::PointGoalAt(nullptr);
    finger.UntrackObject();
    auto open = engine::Seconds(0.5f);
    co_await open;

    // Serve up to the third level.
    ProgressionSystem& progression = *SystemsScope::Get<ProgressionSystem>();
    if (const auto& model = progression.GetExperienceModel()) {
        // Starts the banner from the experience already earned and replaces any payments counted
        // so far. With 12 experience, 5 to level up and a lower bound of 10, the sum is 12 + 5 - 5
        // - 10 = 2, so the banner opens at 2 of 5.
        _current = Rounded(model->Exp()) + SERVE_GOAL - Rounded(model->CalculateExpToLevelUp()) -
                   Rounded(model->GetCurrentLevelMinBound());
    }
    banner.OpenNewTask("Serve \u0441lients", true, _current, SERVE_GOAL);
    // Ends on reaching level 3, whatever the banner's count says.
    auto levelled = engine::Until([&progression] { return progression.CurrentLevel() > LEVEL_TO_PASS; });
    co_await std::move(levelled);
    TutorialSteps::TopUpWallet(PURCHASES_BUDGET);
    banner.CloseCurrentTask();
    CompleteStep(1, 0, "FiveClientsServed");
    co_await engine::NextFrame();
    LevelUpUI* levelUp = TutorialSteps::Screen<LevelUpUI>();
    // Level-ups have their own screen, which must be closed before the overlay points at the shop
    // button. No such screen counts as closed.
    auto closedLevelUp = engine::Until([levelUp] { return !levelUp || !levelUp->ActiveSelf(); });
    co_await std::move(closedLevelUp);
    auto pause = engine::Seconds(0.15f);
    co_await pause;

    // The box bought below needs a place before the shop is locked around it.
    auto room = MakeRoomInStorage();
    co_await std::move(room);

    // Open the shop.
    UITutorial& overlay = *TutorialSteps::Overlay();
    engine::Button& shopButton = *hud.ProductsButton;
    FocusOn(shopButton);
    banner.OpenNewTask(_stapleOwned ? "Buy cereals" : "Buy staple shelf", false, 0, 1);
    auto shopOpen = engine::Until([&shop] { return shop.IsActiveAndEnabled(); });
    co_await std::move(shopOpen);
    // Brings both lists to a known position before rows in them are focused.
    ScrollToTop(shop.GroceriesUI());
    ScrollToTop(shop.ShelvesUI());
    // Leaves one tab usable: equipment while the unit is still to be bought, groceries when it is
    // already owned.
    TutorialSteps::LockShop(false, !_stapleOwned, _stapleOwned);
    CompleteStep(2, 0, "ShopUiOpened");
    ClearExtraComponents();
    engine::Button* equipmentTab = shop.EquipmentButton();
    co_await engine::NextFrame();

    if (!_stapleOwned) {
        // Buy the staple unit on the equipment page.
        if (equipmentTab) FocusOn(*equipmentTab);
        auto equipment = engine::Until([&shop] { return shop.ShelvesUI() && shop.ShelvesUI()->IsActiveAndEnabled(); });
        co_await std::move(equipment);
        CompleteStep(3, 0, "ShelvesUiOpened");
        ClearExtraComponents();
        auto shown = engine::Seconds(0.5f);
        co_await shown;
        ShopListElement* row = shop.ShelvesUI()->GetElementByType(ShelfType::Staple);
        if (row) {
            const auto* shelves = Drovi::Configs::Configs::Get<ShelvesConfig>();
            // The price is that of the level after the row's current one, with the fraction
            // dropped: a row at level 0 with a level 1 price of 40.9 gives 40.
            const float price =
                shelves ? std::trunc(shelves->GetShelfPrice(ShelfType::Staple, row->UpgradeLevel() + 1)) : 0;
            // Covers the cereal box too, so that buying the unit does not use up the money for the
            // next purchase.
            TutorialSteps::TopUpWallet(price + CerealBoxCost());
            shop.ShelvesUI()->UpdateList();
            // Looked up again because the refresh may have replaced the rows; the earlier pointer
            // is not used past this point.
            row = shop.ShelvesUI()->GetElementByType(ShelfType::Staple);
        }
        if (engine::Button* buy = row ? row->GetBuyButton() : nullptr) FocusOn(*buy);
        // The unit's object becoming active is the sign that it was bought.
        auto bought = engine::Until([&staple] { return staple.Owner().ActiveSelf(); });
        co_await std::move(bought);
        banner.CloseCurrentTask();
        overlay.SetActive(false);
        CompleteStep(4, 0, "StapleShelfPurchased");
        ClearExtraComponents();
        auto purchased = engine::Seconds(0.15f);
        co_await purchased;

        // Back to the groceries page.
        engine::Button* groceriesTab = shop.GroceriesButton();
        if (groceriesTab) {
            if (const auto rect = groceriesTab->Owner().Get<engine::RectTransform>())
                overlay.ShowTutorial(*rect, true, "IdleUI");
        }
        co_await engine::NextFrame();
        if (groceriesTab) FocusOn(*groceriesTab);
        banner.OpenNewTask("Open Groceries", false, 0, 1);
        // The usable tab switches from equipment to groceries; until now the groceries tab was
        // locked.
        TutorialSteps::LockShop(false, false, true);
        auto groceries =
            engine::Until([&shop] { return shop.GroceriesUI() && shop.GroceriesUI()->IsActiveAndEnabled(); });
        co_await std::move(groceries);
        ClearExtraComponents();
        banner.CloseCurrentTask();
        auto onPage = engine::Seconds(0.15f);
        co_await onPage;
    } else {
        // The unit is in the shop already: those steps were done on an earlier day.
        CompleteStep(3, 0, "ShelvesUiOpened");
        CompleteStep(4, 0, "StapleShelfPurchased");
        ClearExtraComponents();
    }

    // Buy a box of cereal.
    TutorialSteps::TopUpWallet(CerealBoxCost());
    if (BuyProductsUI* groceries = shop.GroceriesUI()) {
        // On the owned path nothing has opened the groceries page yet. The refresh comes after
        // opening and after the top-up, so the rows are drawn for the current wallet.
        if (!groceries->Owner().ActiveSelf() && shop._groceries && shop.GroceriesButton())
            shop.OpenWindow(*shop._groceries, *shop.GroceriesButton());
        groceries->UpdateList();
    }
    ShopListElement* cereal = shop.GroceriesUI() ? shop.GroceriesUI()->GetElementByType(ProductType::Cereal) : nullptr;
    if (engine::Button* buy = cereal ? cereal->GetBuyButton() : nullptr) FocusOn(*buy);
    banner.OpenNewTask("Buy cereals", false, 0, 1);
    // Looks for the product itself, so a box of anything else does not end the step.
    auto boughtCereal = engine::Until([] { return HasBoxOf(ProductType::Cereal); });
    co_await std::move(boughtCereal);
    banner.CloseCurrentTask();
    CompleteStep(5, 0, "CerealsPurchased");
    ClearExtraComponents();
    IBoxStorage& storage = *SystemsScope::Get<IBoxStorage>();
    TutorialSteps::TurnPlayerTo(storage.GetTransform());
    // Unlocked before the shop is hidden, so its next opening has every tab.
    TutorialSteps::LockShop(true, true, true);
    overlay.SetActive(false);
    shop.SetActive(false);
    auto closed = engine::Seconds(1);
    co_await closed;

    // Take it and stock the new unit.
    PlaceArrow(storage.GetTransform(), {0, 1, 0}, {0, 90, 0});
    TutorialSteps::PointGoalAt(&storage.GetTransform());
    auto pointed = engine::Seconds(0.5f);
    co_await pointed;
    banner.OpenNewTask("Take container of cereals", false, 0, 1);
    auto indicator = staple.Owner().GetInChildren<AvailableShelfIndicator>(true);
    // Kept off until the player holds the cereal and has been turned to the unit. ReleaseLocks
    // turns it back on too, in case the run stops in between.
    if (indicator) indicator->Enabled = false;
    auto taken = engine::Until([] { return CarriesBoxOf(ProductType::Cereal); });
    co_await std::move(taken);
    // Index 1 needs a second shelf. With only one, this block is skipped and the unit's own
    // transform serves as the target further down.
    if (staple.Shelves().size() > 1) {
        // The box goes onto the middle shelf: the marker leads there from afar and, once it is in
        // reach, the finger shows where to hold, as for the first shelves the player stocked.
        engine::Transform& middle = staple.Shelves()[1]->GetTransform();
        TutorialSteps::PointGoalAt(&middle);
        finger.TrackObject(&middle, "Hold to place", HOLD_HINT_DISTANCE, true);
    }
    ReturnArrow();
    CompleteStep(6, 0, "ContainerOfCerealsTaken");
    ClearExtraComponents();
    TutorialSteps::TurnPlayerTo(staple.GetTransform());
    auto turned = engine::Seconds(0.5f);
    co_await turned;
    if (indicator) indicator->Enabled = true;
    auto shown = engine::Seconds(0.5f);
    co_await shown;
    banner.OpenNewTask("Put the groceries on the new shelf", false, 0, 1);
    ItemPriceChangeUI* price = TutorialSteps::Screen<ItemPriceChangeUI>();
    engine::Transform& newShelf =
        staple.Shelves().size() > 1 ? staple.Shelves()[1]->GetTransform() : staple.GetTransform();
    // Empty hands alone are not enough: if the last item brings up the price screen, the step
    // waits until that is closed as well. Each poll also calls KeepPlayerFree for the target.
    auto stocked = engine::Until([this, price, &newShelf] {
        KeepPlayerFree(newShelf);
        const bool carrying = Player::Instance && Player::Instance->HasContainer();
        return !carrying && (!price || !price->ActiveSelf());
    });
    co_await std::move(stocked);
    TutorialSteps::PointGoalAt(nullptr);
    finger.UntrackObject();
    banner.CloseCurrentTask();
    CompleteStep(7, 0, "CerealsPlacedToNewShelf");
    ClearExtraComponents();
    // Comes last, so completion is saved only once the new unit is stocked.
    SaveCompleted();
}

// Payments keep being counted after the serve step, up to this call.
void Serve5ClientsTutorial::TutorialFinished() { Unsubscribe(); }

// Can follow any step: it unlocks every tab and turns the shelf indicator back on whether or not
// they had been restricted. A missing unit or indicator is skipped.
void Serve5ClientsTutorial::ReleaseLocks() {
    TutorialBase::ReleaseLocks();
    TutorialSteps::LockShop(true, true, true);
    if (ItemStorage* staple = TutorialSteps::FirstUnit(ShelfType::Staple)) {
        if (auto indicator = staple->Owner().GetInChildren<AvailableShelfIndicator>(true)) indicator->Enabled = true;
    }
}
