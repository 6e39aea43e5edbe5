#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Customer;
class CustomerDestinationArea;
class CheckoutController;

/// Tells which destination a customer has walked into: a destination area or the till.
class TriggerTracker final : public engine::Component {
public:
    engine::CallbackList<CustomerDestinationArea&> OnProductPointReached;
    engine::CallbackList<CheckoutController&> OnPayBoxReached;

    /// Whether the customer's capsule, from its centre down by its height, touches a collider of
    /// `object`.
    static bool CheckIntersection(const Customer& customer, const engine::SceneObject& object);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
