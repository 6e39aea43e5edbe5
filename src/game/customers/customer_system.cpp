#include "game/customers/customer_system.h"

#include "game/customers/customer.h"
#include "game/framework/storage/storages.h"

using Drovi::Storages::Storages;

void CustomerSystem::ResetCounters() {
    _idCustomerCounter = 0;
    _idPayedCounter = 0;
    _idFinishedCounter = 0;
    _idPasserBy = 0;
    Save();
}

void CustomerSystem::Save() {
    GameStorage::GameStorageData& saved = Storages::Get<GameStorage>().Data;
    saved.CustomersAmount = _idCustomerCounter;
    saved.PayedCustomers = _idPayedCounter;
    Storages::Save<GameStorage>();
}
