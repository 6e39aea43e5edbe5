/*
 * Runs the flow of people through the level: one routine spawns passers-by from the first frame,
 * another spawns shoppers once the day's clock has started. Both go through CreateCustomer, which
 * takes a person from its pool, places it, hands over the collaborators, sets up its AI and relays
 * its emotions as a global event. Shoppers are tracked until the event for leaving the market
 * arrives, while RemoveCustomer returns a person to its pool. Construct must come before the first
 * frame, which reads the saved counters and subscribes to the till.
 */
#include "game/customers/customer_system.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/customers/ai/i_decision_maker.h"
#include "game/customers/ai/market_decision_maker.h"
#include "game/customers/ai/passer_by_decision_maker.h"
#include "game/customers/customer.h"
#include "game/customers/customer_destination_area.h"
#include "game/economy/progression_system.h"
#include "game/floor/i_tutorials.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/navigation_service.h"
#include "game/framework/services/services.h"
#include "game/framework/storage/storages.h"
#include "game/framework/utils/resources.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"

#include <algorithm>
#include <stdexcept>

using Drovi::Configs::Configs;

namespace {
constexpr int CUSTOMERS_TUTORIAL = 2;   ///< Chain index of the first-customers tutorial.
constexpr int PRODUCT_BUY_TUTORIAL = 3; ///< Chain index of the first-purchase tutorial.
constexpr std::size_t MAX_PASSERS_BY = 6;
constexpr float MIN_PASSER_BY_COOLDOWN = 2;  ///< Seconds.
constexpr float MAX_PASSER_BY_COOLDOWN = 10; ///< Seconds.

// Lets subscribing and unsubscribing share one null check for the desk.
CheckoutController* Checkout(CashDeskSystem* cashDesk) { return cashDesk ? cashDesk->CheckoutController() : nullptr; }
} // namespace

void CustomerSystem::Construct(ProgressionSystem* progressionSystem, CashDeskSystem* cashDeskSystem,
                               ProductPoints* productPoints, EconomicsSystem* economicsSystem) {
    _progressionSystem = progressionSystem;
    _cashDeskSystem = cashDeskSystem;
    _productPoints = productPoints;
    _economicsSystem = economicsSystem;
}

engine::Transform* CustomerSystem::Exit() const {
    return _customersExitPoint ? &_customersExitPoint->GetTransform() : nullptr;
}

// Restores the counters before any spawning starts, because the shopper counter chooses the next
// template and numbers the next name.
void CustomerSystem::OnFirstFrame() {
    const GameStorage::GameStorageData& saved = Drovi::Storages::Storages::Get<GameStorage>().Data;
    _idCustomerCounter = saved.CustomersAmount;
    _idPayedCounter = saved.PayedCustomers;

    if (INavigationService* navigation = NavigationService::Instance) {
        std::vector<engine::Vec3> origins;
        // Either origin may be missing; the bake runs with those that exist.
        if (_customerSpawnpoint) origins.push_back(_customerSpawnpoint->GetTransform().Position());
        if (StoreDestination) origins.push_back(StoreDestination->GetTransform().Position());
        navigation->SetWalkerOrigins(std::move(origins));
        navigation->Bake();
    }

    if (IClockService* clock = Services::Clock()) clock->OnTimeStarted.Add({this, &CustomerSystem::OnTimeStarted});
    if (CheckoutController* checkout = Checkout(_cashDeskSystem)) {
        checkout->OnProductsPayed.Add({this, &CustomerSystem::OnProductsPayed});
    }
    GameEvents::OnCustomerGetOutFromMarket.Subscribe(this, &CustomerSystem::OnCustomerGetOutFromMarket);
    // Tells OnDestroy that the subscriptions above were made.
    _started = true;

    if (CustomersConfig* config = Configs::Get<CustomersConfig>()) {
        std::vector<std::string>& templates = config->CustomerTemplates;
        // Shuffles the shared config list in place, so both spawn routines see the same new order,
        // and going through it in sequence still gives a random mix of models.
        std::shuffle(templates.begin(), templates.end(), engine::Random::Generator());
    }
    StartRoutine(PasserBySpawn());
    // A level loaded in the middle of a day finds the clock running already: its start is
    // not announced again, so the shoppers start coming here.
    if (IClockService* clock = Services::Clock(); clock && clock->IsTimeStarted()) StartShopperRoutine();
}

void CustomerSystem::OnDestroy() {
    // An object destroyed before its first frame has subscribed to nothing, so there is nothing to
    // undo.
    if (!_started) return;
    if (IClockService* clock = Services::Clock()) clock->OnTimeStarted.Remove({this, &CustomerSystem::OnTimeStarted});
    if (CheckoutController* checkout = Checkout(_cashDeskSystem)) {
        checkout->OnProductsPayed.Remove({this, &CustomerSystem::OnProductsPayed});
    }
    GameEvents::OnCustomerGetOutFromMarket.Unsubscribe(this, &CustomerSystem::OnCustomerGetOutFromMarket);
}

// Saves on gaining focus as well as on losing it.
void CustomerSystem::OnFocus(bool /*hasFocus*/) { Save(); }

void CustomerSystem::OnTimeStarted() { StartShopperRoutine(); }

void CustomerSystem::StartShopperRoutine() {
    // One routine for the whole scene: a restarted clock must not double the stream of shoppers.
    if (_shopperRoutine.Running()) return;
    _shopperRoutine = StartRoutine(MarketCustomersSpawn());
}

// Without a progression system the cap is the one for level 0.
int CustomerSystem::LevelCap(const CustomersConfig& config) const {
    return config.ForLevel(_progressionSystem ? _progressionSystem->CurrentLevel() : 0).MaxCustomersOnLevelAmount;
}

engine::Routine CustomerSystem::MarketCustomersSpawn() {
    for (;;) {
        const CustomersConfig* config = Configs::Get<CustomersConfig>();
        // These conditions are checked again every frame, so spawning begins on the frame after
        // the last of them is met, with no cooldown first.
        if (!config || !_spawnMarketCustomers || !ITutorials::Showed(CUSTOMERS_TUTORIAL) ||
            !ITutorials::Showed(PRODUCT_BUY_TUTORIAL)) {
            co_await engine::NextFrame();
            continue;
        }
        // A full level skips the spawn but still waits out the cooldown, so a freed place is
        // filled at the next draw and not at once.
        if (CustomersCount() < LevelCap(*config)) SpawnMarketCustomer(*config);
        auto wait = engine::Seconds(engine::Random::Range(config->MinSpawnCooldown, config->MaxSpawnCooldown));
        co_await wait;
    }
}

engine::Routine CustomerSystem::PasserBySpawn() {
    for (;;) {
        const CustomersConfig* config = Configs::Get<CustomersConfig>();
        // The check comes before the wait, so the first passer-by needs no cooldown. Without
        // templates or with six people listed, the routine only waits and tries again.
        if (config && !config->CustomerTemplates.empty() && _passerBy.size() < MAX_PASSERS_BY) {
            const int last = static_cast<int>(config->CustomerTemplates.size()) - 1;
            // Walks through the templates once and then stays on the last: with three templates,
            // counters 0, 1 and 2 take indices 0, 1 and 2, and 3 or more takes 2 again.
            const std::string& name =
                config->CustomerTemplates[static_cast<std::size_t>(std::clamp(_idPasserBy, 0, last))];
            Customer& customer =
                CreateCustomer(name, _passerByContainer ? &_passerByContainer->GetTransform() : nullptr,
                               [](Customer& c) { c.InitAI<PasserByDecisionMaker>(); });
            _passerBy.emplace_back(&customer);
            ++_idPasserBy;
            customer.Owner().SetName(engine::Format("PasserBy ID:{0}", _idPasserBy));
            customer.AIDecisionMaker()->Created();
        }
        auto wait = engine::Seconds(engine::Random::Range(MIN_PASSER_BY_COOLDOWN, MAX_PASSER_BY_COOLDOWN));
        co_await wait;
    }
}

Customer& CustomerSystem::SpawnMarketCustomer(const CustomersConfig& config) {
    // Also protects the modulo below, which is undefined for a size of zero.
    if (config.CustomerTemplates.empty()) throw std::logic_error("CustomersConfig lists no customer templates");
    // Cycles through the templates: with 14 of them, counter 15 takes index 1. The counter is
    // saved, so numbering goes on after a reload, though the order is shuffled anew.
    const std::size_t index = static_cast<std::size_t>(_idCustomerCounter) % config.CustomerTemplates.size();
    Customer& customer = CreateCustomer(config.CustomerTemplates[index],
                                        _customersContainer ? &_customersContainer->GetTransform() : nullptr,
                                        [](Customer& c) { c.InitAI<MarketDecisionMaker>(); });
    _customers.emplace_back(&customer);
    // Raised before the name is made, so index 0 belongs to "Customer ID:1".
    ++_idCustomerCounter;
    customer.Owner().SetName(engine::Format("Customer ID:{0}", _idCustomerCounter));
    // Comes last, when the shopper is already listed, named and connected, so whatever its first
    // decision sets off finds it complete.
    customer.AIDecisionMaker()->Created();
    return customer;
}

// Throws when the template, the pools or the customer component is missing, since the returned
// reference can't be empty. The initAI callback is what makes a shopper or a passer-by out of the
// same steps.
Customer& CustomerSystem::CreateCustomer(const std::string& templateName, engine::Transform* container,
                                         const std::function<void(Customer&)>& initAI) {
    const Resources::Entry* entry = Resources::FindTemplate(templateName);
    if (!entry || !entry->recipe) throw std::logic_error("no customer template named " + templateName);
    IPoolService* pools = Services::Pools();
    if (!pools) throw std::logic_error("no pools to take a customer from");
    // The entry's type selects the pool, and each model has its own. The callback places the
    // element at the spawn point; without one it keeps the pose it has.
    const engine::Ref<Drovi::Utils::Pool::Poolable> element =
        pools->TakeElement(entry->type, [&](Drovi::Utils::Pool::Poolable& p) {
            engine::Transform& t = p.GetTransform();
            if (_customerSpawnpoint) {
                const engine::Transform& spawn = _customerSpawnpoint->GetTransform();
                t.SetPositionAndRotation(spawn.Position(), spawn.Rotation());
            }
            // The place becomes local to the container: containers sit at the origin, unturned.
            const engine::Vec3 position = t.Position();
            const engine::Quat rotation = t.Rotation();
            // The pose has to be read before this call: reparenting without keeping the world pose
            // would change what Position() and Rotation() return.
            t.SetParent(container, false);
            t.SetLocal(position, rotation);
        });
    const engine::Ref<Customer> customer = element.As<Customer>();
    if (!customer) throw std::logic_error("template " + templateName + " is not a customer");
    // The collaborators go in before initAI, which sets up the AI of a customer that already knows
    // its systems.
    customer->Construct(this, _economicsSystem, _progressionSystem, _cashDeskSystem, _productPoints);
    initAI(*customer);
    // A pooled customer may be used again, so old handlers go first; otherwise one emotion could
    // be relayed twice.
    customer->OnEmotion.Clear();
    Customer* relayed = customer.Get();
    // The customer's address serves as the handler's id next to this system. The lambda can hold a
    // plain pointer because the list that stores it is part of that same customer.
    customer->OnEmotion.Add(
        {this, reinterpret_cast<std::uintptr_t>(relayed),
         [relayed](ProductType p, EmotionStatus e) { GameEvents::OnCustomerEmotion.Invoke(*relayed, p, e); }});
    return *customer;
}

// Leaves the shopper list and the counters alone; those change in OnCustomerGetOutFromMarket.
void CustomerSystem::RemoveCustomer(Customer& customer) {
    customer.OnEmotion.Clear();
    customer.ReturnToPool();
}

void CustomerSystem::OnCustomerGetOutFromMarket(Customer& customer) {
    ++_idFinishedCounter;
    // Drops empty references along with the leaver, so they don't stay in the list. The counter
    // event follows the removal, so listeners find the list already updated.
    std::erase_if(_customers, [&](const engine::Ref<Customer>& c) { return !c || c.Get() == &customer; });
    GameEvents::OnCustomersCounterUpdated.Invoke();
}

void CustomerSystem::OnProductsPayed() { ++_idPayedCounter; }

// Starts all four counts again and saves at once, so a reload doesn't bring the old ones back.
// People already in the level stay.
void CustomerSystem::ResetCounters() {
    _idCustomerCounter = 0;
    _idPayedCounter = 0;
    _idFinishedCounter = 0;
    _idPasserBy = 0;
    Save();
}

// Writes only the shopper and payment counters; the finished and passer-by counts last for the
// session.
void CustomerSystem::Save() {
    GameStorage& storage = Drovi::Storages::Storages::Get<GameStorage>();
    storage.Data.CustomersAmount = _idCustomerCounter;
    storage.Data.PayedCustomers = _idPayedCounter;
    Drovi::Storages::Storages::Save<GameStorage>();
}
