#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class EconomicsSystem;
class CheckoutController;

/// The game system of the till: joins its interaction zone, camera viewpoints, queue and belt,
/// and the two payment mini-games.
class CashDeskSystem final : public engine::Component {
public:
    /// Called by the systems scope when the systems are wired.
    void Construct(EconomicsSystem* economicsSystem) { _economicsSystem = economicsSystem; }
    /// The queue and belt of the till, set on the scene; null when the till has none.
    [[nodiscard]] ::CheckoutController* CheckoutController() const { return _checkoutController.Get(); }
    void SetCheckoutController(engine::Ref<::CheckoutController> controller) { _checkoutController = controller; }

private:
    engine::Ref<::CheckoutController> _checkoutController;
    EconomicsSystem* _economicsSystem = nullptr;
};
