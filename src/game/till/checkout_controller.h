#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Transform;
}
class Customer;

/// The till's queue, places and basket. It announces the paid basket of the shopper at the till.
class CheckoutController final : public engine::Component {
public:
    /// The basket of the shopper at the till has been paid.
    engine::CallbackList<> OnProductsPayed;
    /// The belt is empty: every product of the shopper is checked out.
    engine::CallbackList<> OnProductsCheckedOut;

    /// Editor data: where the paying shopper stands (its right direction also orients the
    /// shopper) and the belt's object.
    engine::Transform* CustomerPlace = nullptr;
    engine::Transform* UnloadPlace = nullptr;

    /// Appends the shopper unless it is already queued.
    void AddCustomerToQueue(Customer& customer);
    /// Removes the shopper; nothing when it is not queued.
    void RemoveFromQueue(Customer& customer);
    [[nodiscard]] bool IsQueueEmpty() const;
    /// The shopper at the till, or null on an empty queue.
    [[nodiscard]] Customer* FirstQueCustomer() const;
    /// The back of the queue, or null on an empty queue.
    [[nodiscard]] Customer* LastQueCustomer() const;
    /// True with the shopper just ahead when `customer` is queued and not first; false and null
    /// otherwise.
    bool TryGetCustomerBeforeCustomer(const Customer& customer, Customer*& customerBefore) const;
    [[nodiscard]] engine::Vec3 CustomerPos() const;

    void AllProductsCheckedOut() { OnProductsCheckedOut.Invoke(); }

private:
    /// Queued shoppers, front first; a destroyed shopper reads null and is skipped.
    mutable std::vector<engine::Ref<Customer>> _customersQueue;

    void Prune() const;
};
