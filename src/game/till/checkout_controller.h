#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/framework/game_enums.h"

#include <vector>

namespace engine {
class Transform;
}
class Customer;
class EconomicsSystem;

/// The till's queue, its three places and the basket. It keeps the shoppers in line (front
/// first), totals the checked-out products at their sale prices and announces one product
/// checked out, the belt emptied and the basket paid.
class CheckoutController final : public engine::Component {
public:
    /// The basket of the shopper at the till has been paid.
    engine::CallbackList<> OnProductsPayed;
    /// One product arrived on the checked-out side.
    engine::CallbackList<ProductType> OnProductCheckedOut;
    /// The belt is empty: every product of the shopper is checked out.
    engine::CallbackList<> OnProductsCheckedOut;

    /// Editor data: where the paying shopper stands (its right direction also orients the
    /// shopper), the belt's object and the checked-out side.
    engine::Transform* CustomerPlace = nullptr;
    engine::Transform* UnloadPlace = nullptr;
    engine::Transform* CheckedOutPlace = nullptr;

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

    void CheckoutProduct(ProductType product) { OnProductCheckedOut.Invoke(product); }
    void AllProductsCheckedOut() { OnProductsCheckedOut.Invoke(); }
    /// The sum of the current sale prices of the active products under the checked-out side,
    /// in child order; 0 when nothing is checked out.
    [[nodiscard]] float CalculateProductsPrice(const EconomicsSystem& economics) const;
    /// Destroys the checked-out products (the shopper takes them away); ProductsPayed does it too.
    void RemovePaidProducts();
    /// Destroys the checked-out products, then announces the paid basket.
    void ProductsPayed();

private:
    /// Queued shoppers, front first; a destroyed shopper reads null and is skipped.
    mutable std::vector<engine::Ref<Customer>> _customersQueue;

    void Prune() const;
};
