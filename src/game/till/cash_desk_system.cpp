/*
 * Runs a till payment from start to finish by answering events. A received payment sets the
 * in-progress mark, moves the camera and sets up the register or the terminal; a success event
 * clears the mark, books the sale and sends the camera back to the player. Once that glide
 * arrives, PlayerFreed returns the controls. The pay type stored at the start is the one announced
 * with the finished sale.
 */
#include "game/till/cash_desk_system.h"

#include "engine/scene/scene_object.h"
#include "game/customers/customer.h"
#include "game/customers/customer_bag.h"
#include "game/economy/economics_system.h"
#include "game/floor/product_points.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"
#include "game/player/dualstick_controller.h"
#include "game/player/player.h"
#include "game/till/camera_mover.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/mini_games_selector.h"
#include "game/till/products_on_belt.h"

ProductsOnBelt* CashDeskSystem::Belt() {
    // Looked up on demand, so a caller that comes before the first frame still gets the belt.
    if (!_belt) _belt = GetInChildren<ProductsOnBelt>(true);
    return _belt.Get();
}

void CashDeskSystem::OnFirstFrame() {
    _belt = GetInChildren<ProductsOnBelt>(true);
    GameEvents::OnPaymentBegin.Subscribe(this, &CashDeskSystem::OnPaymentBegin);
    GameEvents::OnPaymentMinigameSuccess.Subscribe(this, &CashDeskSystem::OnPaymentMinigameSuccess);
    GameEvents::OnCassierRecievedPayment.Subscribe(this, &CashDeskSystem::OnCassierRecievedPayment);
    GameEvents::OnCheckoutBag.Subscribe(this, &CashDeskSystem::OnCheckoutBag);
    if (_checkoutController) {
        _checkoutController->OnProductCheckedOut.Add({this, &CashDeskSystem::OnProductCheckedOut});
        _checkoutController->OnProductsCheckedOut.Add({this, &CashDeskSystem::OnProductsCheckedOut});
    }
    if (_interactionTrigger) _interactionTrigger->OnPlayerPlaced.Add({this, &CashDeskSystem::OnPlayerPlaced});
    _subscribed = true;
    if (_belt) _belt->SetInteractableStatus(true);
}

void CashDeskSystem::OnDestroy() {
    // The first frame sets this flag after subscribing, so a system destroyed before it has
    // nothing to undo. Each subscription made there needs its counterpart below.
    if (!_subscribed) return;
    GameEvents::OnPaymentBegin.Unsubscribe(this, &CashDeskSystem::OnPaymentBegin);
    GameEvents::OnPaymentMinigameSuccess.Unsubscribe(this, &CashDeskSystem::OnPaymentMinigameSuccess);
    GameEvents::OnCassierRecievedPayment.Unsubscribe(this, &CashDeskSystem::OnCassierRecievedPayment);
    GameEvents::OnCheckoutBag.Unsubscribe(this, &CashDeskSystem::OnCheckoutBag);
    if (_checkoutController) {
        _checkoutController->OnProductCheckedOut.Remove({this, &CashDeskSystem::OnProductCheckedOut});
        _checkoutController->OnProductsCheckedOut.Remove({this, &CashDeskSystem::OnProductsCheckedOut});
    }
    if (_interactionTrigger) _interactionTrigger->OnPlayerPlaced.Remove({this, &CashDeskSystem::OnPlayerPlaced});
    _subscribed = false;
}

void CashDeskSystem::OnPlayerPlaced() {
    if (ProductsOnBelt* belt = Belt()) belt->SetInteractableStatus(true);
}

void CashDeskSystem::OnProductCheckedOut(ProductType product) {
    if (!_miniGamesSelector || !_miniGamesSelector->Register() || !_checkoutController || !_economicsSystem) return;
    // The running total adds each product as it lands: products tapped quickly are already on the
    // checked-out side while still in the air, and must not be counted before their turn.
    CashRegister& cashRegister = *_miniGamesSelector->Register();
    // The register is given the new running total, not the product's own price. With 2.50 so far,
    // a product at 1.20 passes 3.70, and the register subtracts its stored 2.50 to show 1.20 on
    // the product line.
    cashRegister.SetUp(ToString(product), cashRegister.CheckoutTotal() + _economicsSystem->GetItemPrice(product));
}

void CashDeskSystem::OnProductsCheckedOut() { GameEvents::OnAllProductsCheckedOut.Invoke(); }

void CashDeskSystem::OnCassierRecievedPayment() {
    // One payment at a time: a second hand-over before the first is settled starts nothing.
    if (_paymentInProgress || !_checkoutController) return;
    Customer* customer = _checkoutController->FirstQueCustomer();
    if (!customer) return;
    _paymentInProgress = true;
    // Kept in a field because the sale is announced only once the mini-game is solved, and the pay
    // type is needed again there.
    currentPayType = customer->PayType();
    const float total = _economicsSystem ? _checkoutController->CalculateProductsPrice(*_economicsSystem) : 0;
    if (currentPayType == CustomerPayType::Cash) {
        if (_cameraMover) _cameraMover->MoveToCash();
        if (_miniGamesSelector) _miniGamesSelector->SetUpCashRegister(total);
    } else {
        if (_cameraMover) _cameraMover->MoveToDefault();
        if (_miniGamesSelector) _miniGamesSelector->SetUpTerminal(total);
    }
    GameEvents::OnPaymentMinigameStart.Invoke(currentPayType);
}

void CashDeskSystem::OnPaymentBegin() {
    if (_cameraMover) _cameraMover->MoveToCustomer();
}

void CashDeskSystem::OnPaymentMinigameSuccess(float loss) {
    // A payment settles once, whatever reports it solved again.
    if (!_paymentInProgress) return;
    // Cleared before any event goes out, so a success reported again while this one is being
    // settled stops at the check above.
    _paymentInProgress = false;
    if (ProductsOnBelt* belt = Belt()) belt->ShowCheckoutBag(false);
    // The basket has to be priced before RemovePaidProducts takes the sold goods out of it.
    const float total =
        _checkoutController && _economicsSystem ? _checkoutController->CalculateProductsPrice(*_economicsSystem) : 0;
    // The shelves count goods until they are paid for: the sold goods leave their books before
    // the coins for them are written, so that no close or crash keeps both.
    if (_checkoutController) _checkoutController->RemovePaidProducts();
    using SystemLocator::SystemsScope;
    if (ProductPoints* points = SystemsScope::IsInitialied() ? SystemsScope::Get<ProductPoints>() : nullptr)
        points->RecordUnits();
    // The loss lowers what the shop earns but not the basket value announced below: a basket of
    // 12.40 with a loss of 0.50 pays 11.90, while OnCustomerCheckedOut still reports 12.40.
    if (_economicsSystem) _economicsSystem->CustomerPay(total - loss);
    if (_checkoutController) _checkoutController->ProductsPayed();
    GameEvents::OnCustomerPayed.Invoke(total - loss);
    GameEvents::OnCustomerCheckedOut.Invoke(currentPayType, total);
    FreePlayer();
}

void CashDeskSystem::FreePlayer() {
    Player* player = Player::Instance.Get();
    engine::Transform* point = _interactionTrigger ? _interactionTrigger->MovePoint() : nullptr;
    if (!player || !point) return;
    player->GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
    // The controls come back on arrival only. A newer camera move started during this glide would
    // drop the callback, and PlayerFreed with it.
    if (_cameraMover) _cameraMover->ResetToPlayer(*point, [this] { PlayerFreed(); });
}

void CashDeskSystem::PlayerFreed() {
    Player* player = Player::Instance.Get();
    if (!player) return;
    if (player->Camera && player->CameraPlace) {
        // MoveToBelt took the camera off its pivot. It is attached again first, because the local
        // rotation and position set next count from the new parent; zeroing them seats the camera
        // exactly on the pivot.
        player->Camera->SetParent(player->CameraPlace, true);
        player->Camera->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        player->Camera->SetLocalPosition(engine::Vec3(0));
    }
    GameEvents::OnPaymentMinigameEnd.Invoke();
    if (auto sticks = player->Get<DualstickController>()) sticks->SetEnabled(true);
}

void CashDeskSystem::OnCheckoutBag(bool show) {
    if (show && _checkoutController) {
        // The shopper is remembered when the checkout bag appears, so the later call with false
        // reaches the same shopper even if the queue has moved on. An empty queue keeps the
        // earlier one.
        if (Customer* front = _checkoutController->FirstQueCustomer()) cutomerCheckoutBag = front;
    }
    if (!cutomerCheckoutBag) return;
    // The shopper's own bag is the inverse of the one on the till: hidden while that one shows,
    // and back when it goes.
    if (CustomerBag* bag = cutomerCheckoutBag->Bag()) bag->Owner().SetActive(!show);
}
