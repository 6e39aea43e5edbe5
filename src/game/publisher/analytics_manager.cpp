/*
 * Translates game events into analytics calls, each written to the debug log and most of them also
 * sent to the publisher. `StaticInit` listens for load and level initialisation; `OnInit` then
 * renews the references to the level's systems and, once only, adds the event handlers. Handlers
 * reduce their event to a few integers and a name and hand these to the `Track...` methods, which
 * attach a JSON snapshot of the shop from `GetContext`. The profit and spending totals start at
 * zero with each level initialisation and grow with the wallet events.
 */
#include "game/publisher/analytics_manager.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "game/day/working_day_system.h"
#include "game/economy/experience_model.h"
#include "game/economy/price_model.h"
#include "game/economy/progression_system.h"
#include "game/floor/product_points.h"
#include "game/framework/configs/progression_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/services.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/services/wallet_service.h"
#include "game/framework/utils/debug.h"
#include "game/publisher/publisher_sdk.h"
#include "game/publisher/static_handler.h"
#include "game/tutorials/tutorial_base.h"
#include "platform/publisher/publisher.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using SystemLocator::SystemsScope;

namespace Drovi::Managers {

namespace {

// Has the same text as the money placement in `AdManager` and `AdsService`; change them together,
// or the offer is reported under another name than the video shown.
constexpr const char* REWARDED_OFFER_PLACE = "ad_rewarded_money";
/// The JSON writer's indentation of the context and day-end texts.
constexpr int JSON_INDENT = 2;

/// A coin amount floored to whole coins, as scores are sent, taken to the nearest cent first (the
/// sum of a day's sales in floats may fall a hair short of a whole coin), clamped to what an
/// integer holds.
int Floor(float value) { return engine::ClampToInt(std::floor(std::round(value * 100.0) / 100.0)); }
/// A coin amount with its fraction cut off, clamped to 0 and what an integer holds. Amounts are
/// whole cents, so the value is taken to the nearest cent first: a balance worked out in floats as
/// 79.9999 coins is 80 coins, not 79.
int Whole(double value) { return std::max(0, engine::ClampToInt(std::trunc(std::round(value * 100) / 100))); }

// Gives an empty reference when there is no registry or when the lookup throws a
// `std::logic_error`. Users of the results therefore test them and fall back to zeros or defaults.
template <class T> engine::Ref<T> FromScope() {
    if (!SystemsScope::IsInitialied()) return {};
    try {
        return engine::Ref<T>(SystemsScope::Get<T>());
    } catch (const std::logic_error&) {
        return {}; // the level's registry is gone
    }
}

std::string Name(std::string_view name) { return std::string(name); }

} // namespace

// The ordered JSON type writes the keys in the order given here, where the plain one would sort
// them by name. The keys, with their spelling, are part of what is sent, so renaming one changes
// the data for whoever reads it.
nlohmann::ordered_json ContextExtras::ToJson() const {
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const ItemStorage& unit : equipment)
        units.push_back(nlohmann::ordered_json{{"type", unit.type}, {"isEquiped", unit.isEquiped}});
    return nlohmann::ordered_json{{"marketLevel", marketLevel},
                                  {"marketLevelProgress", engine::ShortestDouble(marketLevelProgress)},
                                  {"equipment", units},
                                  {"visitors", visitors},
                                  {"buyers", buyers},
                                  {"isOpened", isOpened},
                                  {"shelf_places", shelf_places},
                                  {"shelf_full", shelf_full},
                                  {"product_opened", product_opened},
                                  {"product_inshop", product_inshop}};
}

nlohmann::ordered_json DayEndExtras::ToJson() const {
    return nlohmann::ordered_json{{"clients", clients}, {"happy_clients", happy_clients}, {"revenue", revenue}};
}

void AnalyticsManager::StaticInit() {
    Listen(ServicesEvents::OnApplicationLoaded, &AnalyticsManager::OnApplicationLoaded);
    Listen(ServicesEvents::OnInit, &AnalyticsManager::OnInit);
}

void AnalyticsManager::Reset() {
    _levelProfit = 0;
    _levelSpending = 0;
    productPoints = {};
    progressionConfig = nullptr;
    productsConfig = nullptr;
    workingDaySystem = {};
    progressionSystem = {};
    // With the flag down, `GetContextJson` gives an empty text until the next `OnInit`.
    init = false;
    level = 0;
}

void AnalyticsManager::OnApplicationLoaded() {
    if (platform::Publisher* sdk = PublisherSdk()) sdk->ApplicationLoaded();
}

void AnalyticsManager::OnInit() {
    // These lines stand before the guard because the systems belong to a level's scope: each
    // initialisation has to fetch the new ones, or the handlers would go on asking those of an
    // earlier level.
    productPoints = FromScope<ProductPoints>();
    workingDaySystem = FromScope<WorkingDaySystem>();
    progressionSystem = FromScope<ProgressionSystem>();
    progressionConfig = Configs::Configs::Get<ProgressionConfig>();
    productsConfig = Configs::Configs::Get<Configs::ProductsConfig>();
    _levelProfit = 0;
    _levelSpending = 0;
    // Everything below happens once per run. Adding the handlers again at a later level would
    // report each event twice.
    if (init) return;
    init = true;
    Listen(GameEvents::OnWalletCoinsAdded, &AnalyticsManager::OnWalletCoinsAdded);
    Listen(GameEvents::OnWalletCoinsRemoved, &AnalyticsManager::OnWalletCoinsRemoved);
    Listen(GameEvents::OnStartLevel, &AnalyticsManager::OnStartLevel);
    Listen(GameEvents::OnEndLevel, &AnalyticsManager::OnEndLevel);
    Listen(GameEvents::OnDayEnded, &AnalyticsManager::OnDayEnded);
    Listen(GameEvents::OnNewShelfBought, &AnalyticsManager::OnNewShelfBought);
    Listen(GameEvents::OnProductBought, &AnalyticsManager::OnProductBought);
    Listen(GameEvents::OnMarketOpened, &AnalyticsManager::OnMarketOpened);
    Listen(GameEvents::OnMarketClosed, &AnalyticsManager::OnMarketClosed);
    Listen(GameEvents::OnPriceUIOpened, &AnalyticsManager::OnPriceUIOpened);
    Listen(GameEvents::OnPriceUIChanged, &AnalyticsManager::OnPriceUIChanged);
    Listen(GameEvents::OnLevelUp, &AnalyticsManager::OnLevelUp);
    Listen(GameEvents::OnFirstBeltItemClicked, &AnalyticsManager::OnFirstBeltItemClicked);
    Listen(GameEvents::OnCustomerCheckedOut, &AnalyticsManager::OnCustomerCheckedOut);
    Listen(GameEvents::OnTutorialStarted, &AnalyticsManager::OnTutorialStarted);
    Listen(GameEvents::OnTutorialStepCompleted, &AnalyticsManager::OnTutorialStepCompleted);
    Listen(GameEvents::OnTutorialFinished, &AnalyticsManager::OnTutorialFinished);
    if (IAdsService* ads = Services::Ads()) {
        // The hook holds a single function, so the earlier one is moved into the new one and
        // called first. The capture is built before the assignment, which is why the old function
        // is still there to be moved.
        ads->OnShowInterstitial = [previous = std::move(ads->OnShowInterstitial)](const std::string& place) {
            if (previous) previous(place);
            OnShowInterstitial(place);
        };
    }
    Listen(GameEvents::OnShopIAPPage, &AnalyticsManager::OnShopIAPPage);
    // Later initialisations do not come here; from then on `OnStartLevel` and `OnLevelUp` keep the
    // number current.
    level = CurrentMarketLevel();
}

// Without a progression system the last number stored is used, which is 0 after `Reset`.
int AnalyticsManager::CurrentMarketLevel() { return progressionSystem ? progressionSystem->CurrentLevel() : level; }

int AnalyticsManager::PayedCustomers() { return workingDaySystem ? workingDaySystem->PayedCustomers() : 0; }

// ---- Handlers ------------------------------------------------------------------------------

void AnalyticsManager::OnStartLevel() {
    // Refreshed before tracking, because the context built for the call reads the stored `level`.
    level = CurrentMarketLevel();
    const IGameService* game = Services::Game();
    TrackLevelStart(game ? game->Level() : 0, Floor(_levelProfit), "", 0);
}

// The score is floored and never below 0: a profit of 35.75 is sent as 35, and one of -0.5, which
// floors to -1, as 0.
void AnalyticsManager::OnEndLevel(bool /*victory*/) { TrackLevelEnd(level, std::max(0, Floor(_levelProfit)), "", 0); }

void AnalyticsManager::OnDayEnded() {
    // The day's own figures travel as JSON in the extra text, beside the usual context. The profit
    // and spending are the totals since the level was initialised, not those of the day alone.
    TrackTagEvent("DayEnded", "", level, Floor(_levelProfit), Floor(_levelSpending), GetDayEndJson());
}

void AnalyticsManager::OnNewShelfBought(ShelfType type) {
    int units = 0;
    if (productPoints) {
        for (const auto& unit : productPoints->Points()) {
            // Units of the type whose object is not active in the hierarchy are passed over, so
            // the number is that of the units in use.
            if (unit && unit->Type == type && unit->Owner().ActiveInHierarchy()) ++units;
        }
    }
    TrackEvent("ShelfBought", units, 0, Name(ToString(type)));
}

void AnalyticsManager::OnProductBought(ProductType type) {
    // The two flags are independent. A shelf of this type with 3 items and a free place sets both,
    // a full one sets only `onShelf`, and an empty shelf with no type yet sets only `room`.
    bool onShelf = false;
    bool room = false;
    if (productPoints) {
        for (const auto& unit : productPoints->GetItemStorages(true)) {
            for (const auto& shelf : unit->Shelves()) {
                // A unit's list of shelves may hold empty references.
                if (!shelf) continue;
                if (shelf->Type() == type && shelf->ItemsCount() > 0) onShelf = true;
                if (shelf->HasFreePlaces() && (shelf->Type() == ProductType::NoType || shelf->Type() == type)) {
                    room = true;
                }
            }
        }
    }
    TrackEvent("ProductBought", onShelf ? 1 : 0, room ? 1 : 0, Name(ToString(type)));
}

void AnalyticsManager::OnMarketOpened() {
    TrackEvent("MarketOpened", workingDaySystem ? workingDaySystem->OpenMarketCount() : 0, 0, "");
}

void AnalyticsManager::OnMarketClosed() {
    TrackEvent("MarketClosed", workingDaySystem ? workingDaySystem->CloseMarketCount() : 0, 0, "");
}

void AnalyticsManager::OnPriceUIOpened(ProductType type, PriceModel& priceModel) {
    TrackEvent("PriceUIOpened", priceModel.RaiseStatus != RaiseStatus::Remain ? 1 : 0, 0, Name(ToString(type)));
}

void AnalyticsManager::OnPriceUIChanged(ProductType type, PriceModel& priceModel, float from, float to) {
    // The second number is 1 for a raised price and 0 for a lowered or unchanged one: from 2.5 to
    // 3 gives 1, from 3 to 3 gives 0.
    TrackEvent("PriceUIChanged", priceModel.RaiseStatus != RaiseStatus::Remain ? 1 : 0, from < to ? 1 : 0,
               Name(ToString(type)));
}

void AnalyticsManager::OnLevelUp(int newLevel) {
    // Stored before tracking, so that the context sent with the event already shows the new level
    // and what it unlocks.
    level = newLevel;
    TrackEvent("LevelUp", newLevel, 0, "");
}

// One is added to count the customer now at the belt, who has not paid yet: after 4 paying
// customers the event carries 5.
void AnalyticsManager::OnFirstBeltItemClicked() { TrackEvent("FirstBeltItemClicked", PayedCustomers() + 1, 0, ""); }

void AnalyticsManager::OnCustomerCheckedOut(CustomerPayType payType, float total) {
    // The total is sent in whole coins, rounded down: 12.99 becomes 12.
    TrackEvent("CustomerServed", PayedCustomers(), Floor(total), Name(ToString(payType)));
}

void AnalyticsManager::OnTutorialStarted(TutorialBase& tutorial) { TrackTutorialStart(tutorial); }

void AnalyticsManager::OnTutorialStepCompleted(TutorialBase& tutorial, int step, int extraStep,
                                               const std::string& name) {
    TrackTutorialStep(tutorial, step, extraStep, name);
}

void AnalyticsManager::OnTutorialFinished(TutorialBase& tutorial) { TrackTutorialEnd(tutorial); }

// Called through the ads service's hook, which `AdsService` fires after its delay and only for a
// placement that was available; a refused request therefore reports no offer.
void AnalyticsManager::OnShowInterstitial(const std::string& place) {
    Debug::Log("Analytics: InterstitialOffer " + place);
    if (platform::Publisher* sdk = PublisherSdk()) sdk->InterstitialOffer(place, "");
}

void AnalyticsManager::OnShopIAPPage(bool open) {
    // The event comes with a flag for opening or closing; only an opening counts as an offer.
    if (!open) return;
    Debug::Log(std::string("Analytics: RewardedOffer ") + REWARDED_OFFER_PLACE);
    if (platform::Publisher* sdk = PublisherSdk()) sdk->RewardedOffer(REWARDED_OFFER_PLACE, "");
}

// ---- Calls ---------------------------------------------------------------------------------

void AnalyticsManager::TrackEvent(const std::string& eventName) { TrackEvent(eventName, 0, 0, ""); }

void AnalyticsManager::TrackEvent(const std::string& eventName, int param1, int param2, const std::string& extra) {
    // Built once, so that the log and the publisher get the same snapshot. It is made even when
    // there is no publisher, as the log shows it too.
    const std::string context = GetContextJson();
    Debug::Log(engine::Format("Analytics: Event {0} {1} {2} {3} \n\n{4}", eventName, param1, param2, extra, context));
    if (platform::Publisher* sdk = PublisherSdk()) sdk->CustomEvent(eventName, param1, param2, extra, context);
}

void AnalyticsManager::TrackTagEvent(const std::string& eventName, const std::string& tag, int param1, int param2,
                                     int param3, const std::string& extra) {
    const std::string context = GetContextJson();
    Debug::Log(
        engine::Format("Analytics: TagEvent {0} {1} {2} {3} \n\n{4}", eventName, param1, param2, extra, context));
    if (platform::Publisher* sdk = PublisherSdk()) {
        // The tag and the third number go to the publisher only; the log line above does not show
        // them.
        sdk->TaggedCustomEvent(eventName, tag, param1, param2, param3, extra, context);
    }
}

void AnalyticsManager::TrackLevelStart(int levelNumber, int score, const std::string& extra, int number) {
    const std::string context = GetContextJson();
    Debug::Log(
        engine::Format("Analytics: LevelStart {0} {1} {2} {3} \n\n{4}", levelNumber, score, extra, number, context));
    // The first argument stays empty; the level is identified by its number alone.
    if (platform::Publisher* sdk = PublisherSdk()) sdk->LevelStarted("", levelNumber, score, extra, number, context);
}

void AnalyticsManager::TrackLevelEnd(int levelNumber, int score, const std::string& extra, int number) {
    const std::string context = GetContextJson();
    Debug::Log(
        engine::Format("Analytics: LevelComplete {0} {1} {2} {3} \n\n{4}", levelNumber, score, extra, number, context));
    if (platform::Publisher* sdk = PublisherSdk()) sdk->LevelCompleted("", levelNumber, score, extra, number, context);
}

void AnalyticsManager::TrackTutorialStart(const TutorialBase& tutorial) {
    // A start is only logged. The publisher hears of a tutorial through its steps and its
    // completion.
    Debug::Log("Analytics: TutorialStart " + tutorial.GetTutorialName());
}

std::string AnalyticsManager::StepId(int index, int extraStep, const std::string& stepName) {
    // The step and its extra step share one number, padded to three digits so that the names sort
    // in order: step 2, extra step 1, named "Open", gives "021_Open". Extra steps have to stay
    // within 0 to 9, since step 1 with extra step 10 would get the same 020 as step 2 with none.
    return engine::Format("{0:D3}_{1}", index * 10 + extraStep, stepName);
}

void AnalyticsManager::TrackTutorialStep(const TutorialBase& tutorial, int index, int extraStep,
                                         const std::string& stepName) {
    const std::string name = tutorial.GetTutorialName();
    const std::string step = StepId(index, extraStep, stepName);
    Debug::Log("Analytics: TutorialStep " + name + " " + step);
    if (platform::Publisher* sdk = PublisherSdk()) sdk->TutorialStep(name, step);
}

void AnalyticsManager::TrackTutorialEnd(const TutorialBase& tutorial) {
    Debug::Log("Analytics: TutorialComplete " + tutorial.GetTutorialName());
    // The completion carries no name, so only the log tells which tutorial ended.
    if (platform::Publisher* sdk = PublisherSdk()) sdk->TutorialCompleted();
}

void AnalyticsManager::OnWalletCoinsAdded(float count, CurrencySource source) {
    const std::string context = GetContextJson();
    _levelProfit += count;
    const IWalletService* wallet = WalletService::Instance;
    // The income is taken off again to give the balance before it: a wallet at 120 after an income
    // of 20 sends 100. This relies on the event being raised after the wallet has been credited.
    // Without a wallet service the balance is 0.
    const double balance = wallet ? static_cast<double>(wallet->WalletCoins()) - count : 0.0;
    Debug::Log(engine::Format("Analytics: Income {0} {1} \n\n{2}", count, ToString(source), context));
    if (platform::Publisher* sdk = PublisherSdk()) {
        sdk->SoftCurrencyIncome(Whole(count), Whole(balance), Name(ToString(source)), context);
    }
}

void AnalyticsManager::OnWalletCoinsRemoved(float count, CurrencySource source) {
    const std::string context = GetContextJson();
    _levelSpending += count;
    const IWalletService* wallet = WalletService::Instance;
    // The mirror of the income case: a wallet at 80 after spending 20 sends 100, provided the
    // coins are already gone when the event arrives.
    const double balance = wallet ? static_cast<double>(wallet->WalletCoins()) + count : 0.0;
    Debug::Log(engine::Format("Analytics: Spending {0} {1} \n\n{2}", count, ToString(source), context));
    if (platform::Publisher* sdk = PublisherSdk()) {
        // The amount is sent as a positive number; that it was spent shows only from the method
        // called. `Whole` would turn a negative amount into 0.
        sdk->SoftCurrencySpending(Whole(count), Whole(balance), Name(ToString(source)), context);
    }
}

// ---- Context -------------------------------------------------------------------------------

ContextExtras AnalyticsManager::GetContext() {
    ContextExtras c;
    // The stored number is used here and in the unlock tests below, so that the level reported and
    // the equipment and products counted agree with each other.
    c.marketLevel = level;
    if (progressionSystem) {
        if (const auto& model = progressionSystem->GetExperienceModel())
            c.marketLevelProgress = model->CurrentProgress();
    }
    if (workingDaySystem) {
        c.visitors = workingDaySystem->CustomersAmount();
        c.buyers = workingDaySystem->PayedCustomers();
    }
    if (const IGameService* game = Services::Game()) c.isOpened = game->IsMarketOpen();
    // The early returns leave the fields that follow at their defaults, so the JSON has the same
    // keys whatever is available.
    if (!productPoints) return c;
    for (const auto& unit : productPoints->Points()) {
        // Equipment lists each unit unlocked at this level, including those not active, which
        // appear with `isEquiped` false. Without a progression config the list stays empty.
        if (!unit || !progressionConfig || !progressionConfig->IsUnlocked(unit->Type, level)) continue;
        c.equipment.push_back({Name(ToString(unit->Type)), unit->Owner().ActiveInHierarchy()});
    }
    // Kept in a local because both the shelf count here and the product search below go through
    // it.
    const auto active = productPoints->GetItemStorages(true);
    for (const auto& unit : active) {
        for (const auto& shelf : unit->Shelves()) {
            if (!shelf) continue;
            // Counts shelves, not items: two units of 3 shelves each, with goods on 4 of them,
            // give 6 places and 4 full, however few items lie on a shelf.
            ++c.shelf_places;
            if (shelf->ItemsCount() > 0) ++c.shelf_full;
        }
    }
    if (!productsConfig || !progressionConfig) return c;
    for (const Configs::Product& product : productsConfig->Products) {
        // A locked product is left out of both counts, even if some of it lies on a shelf, so
        // `product_inshop` never exceeds `product_opened`.
        if (!progressionConfig->IsUnlocked(product, level)) continue;
        ++c.product_opened;
        // The search stops at the first shelf holding the product, so one lying on three shelves
        // still counts once. An empty shelf that keeps the product's type does not count.
        const bool inShop = std::any_of(active.begin(), active.end(), [&](const engine::Ref<ItemStorage>& unit) {
            return std::any_of(unit->Shelves().begin(), unit->Shelves().end(), [&](const engine::Ref<Shelf>& shelf) {
                return shelf && shelf->Type() == product.Type && shelf->ItemsCount() > 0;
            });
        });
        if (inShop) ++c.product_inshop;
    }
    return c;
}

// Before the first `OnInit` the references are not set, so the context is an empty text and not a
// JSON object full of zeros.
std::string AnalyticsManager::GetContextJson() { return init ? GetContext().ToJson().dump(JSON_INDENT) : ""; }

DayEndExtras AnalyticsManager::GetDayEndExtras() {
    DayEndExtras d;
    // Without a working-day system the defaults are sent. Revenue is floored to whole coins as the
    // scores are, so 149.99 is reported as 149.
    if (workingDaySystem) {
        d.clients = workingDaySystem->PayedCustomers();
        d.happy_clients = workingDaySystem->EnjoyedCustomers01();
        d.revenue = Floor(workingDaySystem->EarnedForDay());
    }
    return d;
}

// Unlike the context, this does not depend on `init` and always gives a JSON object.
std::string AnalyticsManager::GetDayEndJson() { return GetDayEndExtras().ToJson().dump(JSON_INDENT); }

} // namespace Drovi::Managers
