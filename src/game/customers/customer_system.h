#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <functional>
#include <vector>

class ProgressionSystem;
class CashDeskSystem;
class ProductPoints;
class EconomicsSystem;
class CustomersConfig;
class Customer;
class CustomerDestinationArea;
class ADecisionMaker;
class INavigationService;
namespace engine {
class Transform;
class SceneObject;
} // namespace engine

/// The two ends of the street that passers-by walk up and down (objects whose places count).
struct PasserByWay {
    engine::Ref<engine::SceneObject> Start;
    engine::Ref<engine::SceneObject> End;
};

/// Brings people into the shop: shoppers while the store is open and the day clock runs, and a
/// few passers-by all day long. Keeps the day's customer counts and sends leavers back to their
/// pools.
class CustomerSystem final : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::SceneObject> _customersContainer;
    engine::Ref<engine::SceneObject> _passerByContainer;
    ::PasserByWay PasserByWay;
    engine::Ref<CustomerDestinationArea> StoreDestination; ///< The entrance area shoppers walk to first.
    engine::Ref<engine::SceneObject> _customerSpawnpoint;
    engine::Ref<engine::SceneObject> _customersExitPoint;

    /// Called by the systems scope; any of them may be null.
    void Construct(ProgressionSystem* progressionSystem, CashDeskSystem* cashDeskSystem, ProductPoints* productPoints,
                   EconomicsSystem* economicsSystem);

    /// Spawns one shopper at once, with no gate or cap.
    Customer& SpawnMarketCustomer(const CustomersConfig& config);
    /// Sends a customer back to its pool.
    void RemoveCustomer(Customer& customer);
    /// Zeroes the day's counts and saves them (at the end of the day).
    void ResetCounters();
    void EnableCustomerSpawn() { _spawnMarketCustomers = true; }
    void DisableCustomersSpawn() { _spawnMarketCustomers = false; }

    [[nodiscard]] engine::Transform* Exit() const;
    [[nodiscard]] int CustomersCount() const { return static_cast<int>(_customers.size()); }
    [[nodiscard]] const std::vector<engine::Ref<Customer>>& Customers() const { return _customers; }
    [[nodiscard]] const std::vector<engine::Ref<Customer>>& PasserBy() const { return _passerBy; }
    [[nodiscard]] int IDCustomerCounter() const { return _idCustomerCounter; }
    [[nodiscard]] int IDPayedCounter() const { return _idPayedCounter; }
    [[nodiscard]] int IDFinishedCounter() const { return _idFinishedCounter; }
    [[nodiscard]] int IDPasserBy() const { return _idPasserBy; }
    [[nodiscard]] const ::PasserByWay& GetPasserByWay() const { return PasserByWay; }
    [[nodiscard]] ProgressionSystem* GetProgressionSystem() const { return _progressionSystem; }
    [[nodiscard]] CashDeskSystem* GetCashDeskSystem() const { return _cashDeskSystem; }
    [[nodiscard]] ProductPoints* GetProductPoints() const { return _productPoints; }
    [[nodiscard]] EconomicsSystem* GetEconomicsSystem() const { return _economicsSystem; }
    /// Whether the shopper routine is running (there is only ever one).
    [[nodiscard]] bool IsSpawningShoppers() const { return _shopperRoutine.Running(); }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnFocus(bool hasFocus) override;

private:
    engine::Routine MarketCustomersSpawn();
    engine::Routine PasserBySpawn();
    /// Takes a customer of the template's type from its pool, at the spawn point under
    /// `container`, with its collaborators and its AI.
    Customer& CreateCustomer(const std::string& templateName, engine::Transform* container,
                             const std::function<void(Customer&)>& initAI);
    void StartShopperRoutine();
    void OnTimeStarted();
    void OnProductsPayed();
    void OnCustomerGetOutFromMarket(Customer& customer);
    void Save();
    [[nodiscard]] int LevelCap(const CustomersConfig& config) const;

    std::vector<engine::Ref<Customer>> _customers;
    std::vector<engine::Ref<Customer>> _passerBy;
    bool _spawnMarketCustomers = false;
    ProgressionSystem* _progressionSystem = nullptr;
    CashDeskSystem* _cashDeskSystem = nullptr;
    ProductPoints* _productPoints = nullptr;
    EconomicsSystem* _economicsSystem = nullptr;
    int _idCustomerCounter = 0;
    int _idPayedCounter = 0;
    int _idFinishedCounter = 0;
    int _idPasserBy = 0;
    engine::RoutineHandle _shopperRoutine;
    bool _started = false;
};
