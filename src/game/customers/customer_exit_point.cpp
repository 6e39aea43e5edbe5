/*
 * Passes a customer whose collider enters the trigger to the customer system for removal; other
 * objects are ignored.
 */
#include "game/customers/customer_exit_point.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/customers/customer.h"
#include "game/customers/customer_system.h"

void CustomerExitPoint::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<Customer> customer = other.Owner().Get<Customer>();
    if (customer && cashDesk) cashDesk->RemoveCustomer(*customer);
}
