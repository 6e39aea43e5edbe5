/*
 * Keeps the line of waiting shoppers and works out what the checked-out basket costs. The queue
 * methods call Prune first, so a destroyed shopper is gone before the line is searched or its ends
 * are read. The basket has no list of its own: pricing and removal both walk the ContainerProduct
 * components found under CheckedOutPlace at the moment of the call.
 */
#include "game/till/checkout_controller.h"

#include "engine/scene/scene_object.h"
#include "game/customers/customer.h"
#include "game/economy/economics_system.h"
#include "game/floor/container_product.h"

#include <algorithm>

// Const, yet it edits the line: the vector is mutable so that the const queries can clean it
// before they answer.
void CheckoutController::Prune() const {
    // A shopper destroyed with its pool drops out of the line by itself.
    std::erase_if(_customersQueue, [](const engine::Ref<Customer>& c) { return !c; });
}

void CheckoutController::AddCustomerToQueue(Customer& customer) {
    Prune();
    const bool queued = std::any_of(_customersQueue.begin(), _customersQueue.end(),
                                    [&](const engine::Ref<Customer>& c) { return c.Get() == &customer; });
    if (!queued) _customersQueue.emplace_back(&customer);
}

void CheckoutController::RemoveFromQueue(Customer& customer) {
    Prune();
    std::erase_if(_customersQueue, [&](const engine::Ref<Customer>& c) { return c.Get() == &customer; });
}

bool CheckoutController::IsQueueEmpty() const {
    Prune();
    return _customersQueue.empty();
}

Customer* CheckoutController::FirstQueCustomer() const {
    Prune();
    return _customersQueue.empty() ? nullptr : _customersQueue.front().Get();
}

Customer* CheckoutController::LastQueCustomer() const {
    Prune();
    return _customersQueue.empty() ? nullptr : _customersQueue.back().Get();
}

bool CheckoutController::TryGetCustomerBeforeCustomer(const Customer& customer, Customer*& customerBefore) const {
    Prune();
    customerBefore = nullptr;
    // Starts at 1 because the front shopper has nobody ahead. In a line A, B, C, asking for C
    // matches at i = 2 and hands back B; asking for A runs through without a match.
    for (std::size_t i = 1; i < _customersQueue.size(); ++i) {
        if (_customersQueue[i].Get() == &customer) {
            customerBefore = _customersQueue[i - 1].Get();
            return true;
        }
    }
    return false;
}

engine::Vec3 CheckoutController::CustomerPos() const {
    return CustomerPlace ? CustomerPlace->Position() : GetTransform().Position();
}

float CheckoutController::CalculateProductsPrice(const EconomicsSystem& economics) const {
    if (!CheckedOutPlace) return 0;
    float total = 0;
    for (const auto& product : CheckedOutPlace->Owner().GetAllInChildren<ContainerProduct>())
        total += economics.GetItemPrice(product->ProductType());
    return total;
}

void CheckoutController::RemovePaidProducts() {
    if (!CheckedOutPlace) return;
    for (const auto& product : CheckedOutPlace->Owner().GetAllInChildren<ContainerProduct>())
        engine::Destroy(product->Owner());
}

void CheckoutController::ProductsPayed() {
    // Removal comes before the callbacks, so the listeners are told about a basket whose products
    // have already been given up.
    RemovePaidProducts();
    OnProductsPayed.Invoke();
}
