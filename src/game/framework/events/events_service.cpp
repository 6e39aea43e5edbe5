/*
 * Maps event names to the static event objects and ties the listener assets to them. One fixed
 * table lists the events; CollectEvents copies it into a name registry, and Find reads just that
 * registry, so collecting must come before any look-up by name. When the component is created it
 * loads the listeners, keeps them and subscribes them; when destroyed it takes them back. The
 * events themselves outlive the component, and Reset empties them without destroying them.
 */
#include "game/framework/events/events_service.h"

#include "game/feedback/listener_assets.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"

#include <stdexcept>

namespace {

using Drovi::Events::DEventBase;

// Built on first use, so it is ready whatever order static objects start in. The keys are views of
// the string literals in the table, which live as long as the program, so no name is copied.
std::unordered_map<std::string_view, DEventBase*>& Registry() {
    static std::unordered_map<std::string_view, DEventBase*> byName;
    return byName;
}

// The key is the field's own spelling, so renaming a field also renames the key that listener
// assets must use. CM_EVENT(GameEvents, OnBoxTaken) becomes { "OnBoxTaken",
// &GameEvents::OnBoxTaken }, and the pointer converts to DEventBase*.
#define CM_EVENT(container, name)                                                                                      \
    { #name, &container::name }

} // namespace

// An event left out of this table can still be raised and subscribed to in code, but Find, the
// name lists and Reset do not reach it.
const std::vector<std::pair<std::string_view, DEventBase*>>& EventsService::AllEvents() {
    // The containers' fields in declaration order: the table stands in for reflection.
    static const std::vector<std::pair<std::string_view, DEventBase*>> all = {
        CM_EVENT(GameEvents, OnCashRegisterOpened),
        CM_EVENT(GameEvents, OnCashButtonClicked),
        CM_EVENT(GameEvents, OnCashPaperButtonClicked),
        CM_EVENT(GameEvents, OnCashCentButtonClicked),
        CM_EVENT(GameEvents, OnTerminalButtonClicked),
        CM_EVENT(GameEvents, OnBeltItemClicked),
        CM_EVENT(GameEvents, OnFirstBeltItemClicked),
        CM_EVENT(GameEvents, OnAllProductsCheckedOut),
        CM_EVENT(GameEvents, OnCustomerCheckedOut),
        CM_EVENT(GameEvents, OnPaymentMinigameStart),
        CM_EVENT(GameEvents, OnPaymentMinigameEnd),
        CM_EVENT(GameEvents, OnPaymentBegin),
        CM_EVENT(GameEvents, OnPaymentMinigameSuccess),
        CM_EVENT(GameEvents, OnCassierRecievedPayment),
        CM_EVENT(GameEvents, OnCheckoutBag),
        CM_EVENT(GameEvents, OnCustomerPayed),
        CM_EVENT(GameEvents, OnCustomerServed),
        CM_EVENT(GameEvents, OnCustomerGetOutFromMarket),
        CM_EVENT(GameEvents, OnCustomerReachedCashDesk),
        CM_EVENT(GameEvents, OnCustomersCounterUpdated),
        CM_EVENT(GameEvents, OnCustomerEmotion),
        CM_EVENT(GameEvents, OnInputPressed),
        CM_EVENT(GameEvents, OnInputHold),
        CM_EVENT(GameEvents, OnInputReleased),
        CM_EVENT(GameEvents, OnInputClicked),
        CM_EVENT(GameEvents, OnHoldInteractionStart),
        CM_EVENT(GameEvents, OnHoldInteractionEnd),
        CM_EVENT(GameEvents, OnThrowButtonClicked),
        CM_EVENT(GameEvents, OnSignBoardClicked),
        CM_EVENT(GameEvents, OnLevelUp),
        CM_EVENT(GameEvents, OnDayEnded),
        CM_EVENT(GameEvents, OnMarketOpened),
        CM_EVENT(GameEvents, OnMarketClosed),
        CM_EVENT(GameEvents, OnStartLevel),
        CM_EVENT(GameEvents, OnEndLevel),
        CM_EVENT(GameEvents, OnAllItemsPlacedOnShelf),
        CM_EVENT(GameEvents, OnItemPlacedOnShelf),
        CM_EVENT(GameEvents, OnBoxTaken),
        CM_EVENT(GameEvents, OnBoxPlacedBack),
        CM_EVENT(GameEvents, OnBoxThrown),
        CM_EVENT(GameEvents, OnTutorialStarted),
        CM_EVENT(GameEvents, OnTutorialStepCompleted),
        CM_EVENT(GameEvents, OnTutorialFinished),
        CM_EVENT(GameEvents, OnProductBought),
        CM_EVENT(GameEvents, OnNewShelfBought),
        CM_EVENT(GameEvents, OnUIOpened),
        CM_EVENT(GameEvents, OnUIClosed),
        CM_EVENT(GameEvents, OnShopPageOpened),
        CM_EVENT(GameEvents, OnPriceUIOpened),
        CM_EVENT(GameEvents, OnPriceUIChanged),
        CM_EVENT(GameEvents, OnShopGroceriesPageClosed),
        CM_EVENT(GameEvents, OnShopShelvesPageClosed),
        CM_EVENT(GameEvents, OnShopIAPPage),
        CM_EVENT(GameEvents, OnLevelUpClosed),
        CM_EVENT(GameEvents, OnWalletCoinsAdded),
        CM_EVENT(GameEvents, OnWalletCoinsRemoved),
        CM_EVENT(ServicesEvents, OnApplicationLoaded),
        CM_EVENT(ServicesEvents, OnStartGame),
        CM_EVENT(ServicesEvents, OnVictory),
        CM_EVENT(ServicesEvents, OnGameOver),
        CM_EVENT(ServicesEvents, OnDefeat),
        CM_EVENT(ServicesEvents, OnInit),
        CM_EVENT(ServicesEvents, OnDeInit),
        CM_EVENT(ServicesEvents, OnSceneLoaded),
        CM_EVENT(ServicesEvents, OnHardLevelEnded),
        CM_EVENT(ServicesEvents, OnLevelStartedFirstTime),
    };
    return all;
}

#undef CM_EVENT

void EventsService::CollectEvents() {
    auto& registry = Registry();
    // Cleared first, so a second run does not report each event as its own duplicate.
    registry.clear();
    for (const auto& [name, event] : AllEvents()) {
        if (!registry.emplace(name, event).second) {
            throw std::logic_error("An event named " + std::string(name) + " is already registered");
        }
    }
}

// Gives null for an unknown name, and for every name before CollectEvents or after Reset. The
// match is exact, including case.
DEventBase* EventsService::Find(std::string_view name) {
    const auto& registry = Registry();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

// Walks the table, not the registry, so subscribers are dropped even if the events were never
// collected. CollectEvents must run again before names can be found.
void EventsService::Reset() {
    for (const auto& [name, event] : AllEvents())
        event->Reset();
    Registry().clear();
    Instance = nullptr;
}

// Defined here because the header only declares IListener, and destroying the list of unique_ptr
// needs the full type.
EventsService::EventsService() = default;
EventsService::~EventsService() = default;

void EventsService::OnCreate() {
    // Set before binding, so code reached from a listener's Subscribe can already use Instance.
    Instance = this;
    InitListeners();
}

void EventsService::InitListeners() {
    for (auto& listener : Drovi::Events::ListenerAssets::LoadAll()) {
        // Kept before binding: a binding that stops half-way is still taken back at the end.
        _listeners.push_back(std::move(listener));
        // The loop variable was moved from, so the listener is reached through the list. If this
        // throws, the later listeners stay unbound.
        _listeners.back()->Subscribe();
    }
}

// Unsubscribes before the listeners are freed, because the static events live on and could
// otherwise still call into them.
void EventsService::OnDestroy() {
    for (const auto& listener : _listeners)
        listener->Unsubscribe();
    _listeners.clear();
    // Another service may have taken Instance already; then it is left alone.
    if (Instance == this) Instance = nullptr;
}
