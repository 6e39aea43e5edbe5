#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/framework/game_enums.h"

namespace engine {
class Transform;
}
class EconomicsSystem;
class CheckoutController;
class CameraMover;
class CashDeskInteractionTrigger;
class MiniGamesSelector;
class ProductsOnBelt;
class Customer;

/// The game system of the till: joins its interaction zone, camera viewpoints, queue and belt,
/// and the two payment mini-games. It starts the mini-game for the paying shopper's pay type, and
/// when it is solved pays the shop the basket at sale prices, announces the sale and gives the
/// player the controls back.
class CashDeskSystem final : public engine::Component {
public:
    /// Editor data: the spot that the customers tutorial points at, and the till's pieces.
    engine::Transform* UIFingerPlace = nullptr;
    engine::Ref<::CameraMover> _cameraMover;
    engine::Ref<::CheckoutController> _checkoutController;
    engine::Ref<CashDeskInteractionTrigger> _interactionTrigger;
    engine::Ref<::MiniGamesSelector> _miniGamesSelector;

    /// Called by the systems scope when the systems are wired.
    void Construct(EconomicsSystem* economicsSystem) { _economicsSystem = economicsSystem; }
    /// The queue and belt of the till, set on the scene; null when the till has none.
    [[nodiscard]] ::CheckoutController* CheckoutController() const { return _checkoutController.Get(); }
    void SetCheckoutController(engine::Ref<::CheckoutController> controller) { _checkoutController = controller; }
    [[nodiscard]] ::CameraMover* CameraMover() const { return _cameraMover.Get(); }
    [[nodiscard]] ::MiniGamesSelector* MiniGamesSelector() const { return _miniGamesSelector.Get(); }
    /// The belt among the system's children.
    [[nodiscard]] ProductsOnBelt* Belt();
    /// True from the start of a mini-game until its payment is settled.
    [[nodiscard]] bool IsPaymentInProgress() const { return _paymentInProgress; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnPlayerPlaced();
    void OnProductCheckedOut(ProductType product);
    void OnProductsCheckedOut();
    void OnCassierRecievedPayment();
    void OnPaymentBegin();
    void OnPaymentMinigameSuccess(float loss);
    void OnCheckoutBag(bool show);
    void FreePlayer();
    void PlayerFreed();

    engine::Ref<ProductsOnBelt> _belt;
    EconomicsSystem* _economicsSystem = nullptr;
    CustomerPayType currentPayType = CustomerPayType::Cash;
    engine::Ref<Customer> cutomerCheckoutBag;
    bool _subscribed = false;
    bool _paymentInProgress = false;
};
