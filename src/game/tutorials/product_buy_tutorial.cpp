/*
 * Leads the player through buying two boxes and emptying each onto its own shelf. StartTutorial is
 * one coroutine that sets up the HUD, shop or shelves for a step, then waits on polled state: the
 * shop being open, the number of stored boxes, or whether the player's hands are full. PointAtRow
 * serves both purchases. The shop tabs and shelves are restricted along the way, and ReleaseLocks
 * can lift those restrictions from outside the coroutine.
 */
#include "game/tutorials/product_buy_tutorial.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/floor/i_box_storage.h"
#include "game/floor/item_storage.h"
#include "game/floor/shelf.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"
#include "game/player/player.h"
#include "game/screens/buy_products_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/item_price_change_ui.h"
#include "game/screens/shop_list_element.h"
#include "game/screens/shop_ui.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_finger.h"
#include "game/tutorials/ui_tutorial.h"

using SystemLocator::SystemsScope;

namespace {
// No player counts as empty hands. The take steps wait for this to turn true, the shelf steps for
// it to turn false.
bool Carrying() { return Player::Instance && Player::Instance->HasContainer(); }

// Counts boxes of every product, so the purchase waits go by number and not by kind. No storage
// counts as 0.
std::size_t Boxes() {
    const IBoxStorage* storage = SystemsScope::Get<IBoxStorage>();
    return storage ? storage->GetContainers().size() : 0;
}

// The price of a full box: a unit cost of 0.5 with a capacity of 12 gives 6. Without the products
// config it is 0.
float BoxCost(ProductType type) {
    const auto* products = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
    if (!products) return 0;
    const Drovi::Configs::Product product = products->GetProduct(type);
    return product.cost * static_cast<float>(product.productsCapacity);
}

engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? component->Owner().Get<engine::RectTransform>().Get() : nullptr;
}
} // namespace

// The flag keeps a repeated StartTutorial from adding a second subscription.
void ProductBuyTutorial::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::OnItemPlacedOnShelf.Subscribe(this, &ProductBuyTutorial::OnItemPlacedOnShelf);
}

// Does nothing unless subscribed, so TutorialFinished may call it at any point.
void ProductBuyTutorial::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnItemPlacedOnShelf.Unsubscribe(this, &ProductBuyTutorial::OnItemPlacedOnShelf);
}

// The page is opened or refreshed before the row is looked up, so the button comes from the list
// as it now stands. A missing page, row or button skips its part of the focus.
void ProductBuyTutorial::PointAtRow(ProductType product) {
    ShopUI& shop = *TutorialSteps::Screen<ShopUI>();
    // Rows are pointed at on their own page only, and as the wallet stands now: a shop the player
    // opened before the wallet was topped up still shows the rows it could not pay for then.
    BuyProductsUI* groceries = shop.GroceriesUI();
    if (groceries && !groceries->Owner().ActiveSelf() && shop._groceries && shop.GroceriesButton())
        shop.OpenWindow(*shop._groceries, *shop.GroceriesButton());
    else if (groceries)
        groceries->UpdateList();
    ShopListElement* row = groceries ? groceries->GetElementByType(product) : nullptr;
    engine::Button* buy = row ? row->GetBuyButton() : nullptr;
    UITutorial& overlay = *TutorialSteps::Overlay();
    if (engine::RectTransform* rect = RectOf(buy)) overlay.ShowTutorial(*rect, true, "IdleUI");
    if (buy) SetClickableAndUplayer(buy->Owner(), CONTROL_ORDER);
    if (engine::SceneObject* finger = overlay.GetFinger()) SetClickableAndUplayer(*finger, FINGER_ORDER);
}

// The HUD, banner, finger, overlay and fruit unit must exist, and the unit needs at least three
// shelves, since indexes 0 and 2 are used throughout.
engine::Routine ProductBuyTutorial::StartTutorial() {
    Subscribe();
    ClearExtraComponents();
    co_await engine::NextFrame();

    GameUI& hud = *TutorialSteps::Hud();
    TaskWidget& banner = *TutorialSteps::Banner();
    UIFinger& finger = *TutorialSteps::Finger();
    UITutorial& overlay = *TutorialSteps::Overlay();
    engine::Button* shopButton = hud.ProductsButton.Get();
    // Undoes the hiding done by MovementTutorial.
    if (shopButton) shopButton->Owner().SetActive(true);
    ItemStorage& unit = *TutorialSteps::FirstUnit(ShelfType::Fruits);
    unit.Owner().SetActive(true);
    // These are the two shelves the boxes go onto later; emptying them first makes room.
    TutorialSteps::ClearShelfIntoStorage(*unit.Shelves().at(0));
    TutorialSteps::ClearShelfIntoStorage(*unit.Shelves().at(2));
    auto fade = TutorialSteps::WaitForDayFade();
    co_await std::move(fade);

    // Open the shop.
    banner.OpenNewTask("Buy more items", false, 0, 1);
    auto opened = engine::Seconds(0.5f);
    co_await opened;
    SetClickableAndUplayer(banner.Owner(), CONTROL_ORDER);
    if (engine::RectTransform* rect = RectOf(shopButton)) overlay.ShowTutorial(*rect, true, "IdleUI");
    overlay.GetTransform().SetAsLastSibling();
    if (shopButton) SetClickableAndUplayer(shopButton->Owner(), CONTROL_ORDER);
    if (engine::SceneObject* fingerObject = overlay.GetFinger()) SetClickableAndUplayer(*fingerObject, FINGER_ORDER);
    // Both boxes are covered at once, so the first purchase leaves enough for the second: at 6 and
    // 8 the wallet needs 14, and 8 remain after the broccoli.
    TutorialSteps::TopUpWallet(BoxCost(ProductType::Broccoli) + BoxCost(ProductType::Banana));
    ShopUI& shop = *TutorialSteps::Screen<ShopUI>();
    auto shopOpen = engine::Until([&shop] { return shop.IsActiveAndEnabled(); });
    co_await std::move(shopOpen);

    // Buy the two boxes; only the groceries tab stays usable.
    CompleteStep(1, 0, "ShopUiOpened");
    ClearExtraComponents();
    overlay.SetActive(false);
    TutorialSteps::LockShop(false, false, true);
    // The rows are focused a frame after the tabs are locked.
    co_await engine::NextFrame();
    PointAtRow(ProductType::Broccoli);
    auto first = engine::Until([] { return Boxes() > 0; });
    co_await std::move(first);
    CompleteStep(2, 0, "FirstItemBought");
    ClearExtraComponents();
    auto bought = engine::Seconds(0.5f);
    co_await bought;
    co_await engine::NextFrame();
    PointAtRow(ProductType::Banana);
    // The count includes the first box, hence more than 1.
    auto second = engine::Until([] { return Boxes() > 1; });
    co_await std::move(second);
    // All the tabs are given back before the shop closes, or they would still be locked at the
    // player's next visit.
    TutorialSteps::LockShop(true, true, true);
    ClearExtraComponents();
    CompleteStep(3, 0, "SecondItemBought");
    banner.CloseCurrentTask();
    overlay.SetActive(false);
    shop.Close();

    // Take a box.
    IBoxStorage& storage = *SystemsScope::Get<IBoxStorage>();
    PlaceArrow(storage.GetTransform(), {0, 1, 0}, {0, 90, 0});
    TutorialSteps::PointGoalAt(&storage.GetTransform());
    // The arrow is looked up a frame after it is placed, and the player is turned only if one is
    // found.
    co_await engine::NextFrame();
    if (engine::Transform* arrow = TutorialSteps::FirstTakenArrow()) TutorialSteps::TurnPlayerTo(*arrow);
    auto turned = engine::Seconds(1);
    co_await turned;
    banner.OpenNewTask("Take container", false, 0, 1);
    auto taken = engine::Until(Carrying);
    co_await std::move(taken);
    ClearExtraComponents();
    CompleteStep(4, 0, "FirstBoxTaken");
    ReturnArrow();
    TutorialSteps::PointGoalAt(nullptr);
    co_await engine::NextFrame();

    // Fill the first shelf.
    banner.OpenNewTask("Put the groceries on the shelves 0/2", false, 0, 1);
    Shelf& firstShelf = *unit.Shelves().at(0);
    // With the other shelves shut off, the box can only be emptied where the marker and finger
    // point.
    TutorialSteps::OnlyShelfInteractable(unit, &firstShelf);
    TutorialSteps::TurnPlayerTo(firstShelf.GetTransform());
    TutorialSteps::PointGoalAt(&firstShelf.GetTransform());
    finger.TrackObject(&firstShelf.GetTransform(), "Hold to place", 0, false);
    // The predicate acts as well as tests: every poll calls KeepPlayerFree for this shelf. The
    // step ends when the player holds no container, not on a count of placed items.
    auto emptied = engine::Until([this, &firstShelf] {
        KeepPlayerFree(firstShelf.GetTransform());
        return !Carrying();
    });
    co_await std::move(emptied);
    finger.UntrackObject();
    banner.CloseCurrentTask();
    CompleteStep(5, 0, "FirstBoxItemsPlaced");
    auto placed = engine::Seconds(0.5f);
    co_await placed;

    // The second box.
    banner.OpenNewTask("Put the groceries on the shelves 1/2", false, 0, 1);
    PlaceArrow(storage.GetTransform(), {0, 1, 0}, {0, 90, 0});
    TutorialSteps::PointGoalAt(&storage.GetTransform());
    co_await engine::NextFrame();
    // Found now but used only after the price screen has closed, so the view does not turn behind
    // it.
    engine::Transform* arrow = TutorialSteps::FirstTakenArrow();
    co_await engine::NextFrame();
    ItemPriceChangeUI* price = TutorialSteps::Screen<ItemPriceChangeUI>();
    // Stocking the first shelf can leave the price screen open; the player finishes there before
    // being sent for the second box. No such screen counts as closed.
    auto priced = engine::Until([price] { return !price || !price->IsActiveAndEnabled(); });
    co_await std::move(priced);
    if (arrow) TutorialSteps::TurnPlayerTo(*arrow);
    auto takenAgain = engine::Until(Carrying);
    co_await std::move(takenAgain);
    CompleteStep(6, 0, "SecondBoxTaken");
    ReturnArrow();
    co_await engine::NextFrame();

    // Fill the third shelf.
    Shelf& thirdShelf = *unit.Shelves().at(2);
    // Moves the restriction from the first shelf to the third.
    TutorialSteps::OnlyShelfInteractable(unit, &thirdShelf);
    TutorialSteps::TurnPlayerTo(thirdShelf.GetTransform());
    TutorialSteps::PointGoalAt(&thirdShelf.GetTransform());
    // The 3 is passed where Serve5ClientsTutorial passes HOLD_HINT_DISTANCE, so the hint appears
    // only near the shelf.
    finger.TrackObject(&thirdShelf.GetTransform(), "Hold to place", 3, true);
    auto emptiedAgain = engine::Until([this, &thirdShelf] {
        KeepPlayerFree(thirdShelf.GetTransform());
        return !Carrying();
    });
    co_await std::move(emptiedAgain);
    finger.UntrackObject();
    banner.CloseCurrentTask();
    TutorialSteps::PointGoalAt(nullptr);
    // A null shelf lifts the restriction and makes the whole unit usable again.
    TutorialSteps::OnlyShelfInteractable(unit, nullptr);
    CompleteStep(7, 0, "SecondBoxItemsPlaced");
    SaveCompleted();
}

void ProductBuyTutorial::TutorialFinished() {
    ClearExtraComponents();
    Unsubscribe();
}

// Lifts both restrictions StartTutorial sets, the locked tabs and the single usable shelf, without
// needing to know which step was running. Unlike there, the unit may be absent here.
void ProductBuyTutorial::ReleaseLocks() {
    TutorialBase::ReleaseLocks();
    TutorialSteps::LockShop(true, true, true);
    if (ItemStorage* unit = TutorialSteps::FirstUnit(ShelfType::Fruits))
        TutorialSteps::OnlyShelfInteractable(*unit, nullptr);
}
