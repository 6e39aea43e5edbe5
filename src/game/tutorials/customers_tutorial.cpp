/*
 * Runs the first-checkout lesson as one long coroutine: StartTutorial sets up the shop, then shows
 * a hint, waits and moves on, step after step, until completion is saved. The checkout waits poll
 * flags set by the game-event handlers, so Subscribe has to run before them, and TutorialFinished
 * drops the subscriptions. Because the flags stay set, an event that comes before its wait is
 * reached still counts. The customer noted on arrival at the till supplies the payment the finger
 * points at, and a shared counter feeds the banner of the closing serve step.
 */
#include "game/tutorials/customers_tutorial.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/customers/customer.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/economy/experience_model.h"
#include "game/economy/progression_system.h"
#include "game/floor/item_storage.h"
#include "game/floor/shelf.h"
#include "game/floor/sign_board.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/utils/extension_methods.h"
#include "game/screens/game_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_desk_system.h"
#include "game/till/checkout_controller.h"
#include "game/tutorials/task_widget.h"
#include "game/tutorials/tutorial_steps.h"
#include "game/tutorials/ui_finger.h"

using SystemLocator::SystemsScope;

namespace {
constexpr int APPLES_ON_THE_SHELF = 20;

int Rounded(float value) { return ExtensionMethods::RoundToInt(value); }
} // namespace

void CustomersTutorial::Subscribe() {
    // StartTutorial calls this on every run; a handler added twice could count one payment twice
    // in OnCustomerPayed.
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::OnCustomerServed.Subscribe(this, &CustomersTutorial::OnCustomerServed);
    GameEvents::OnCustomerReachedCashDesk.Subscribe(this, &CustomersTutorial::OnCustomerReachedCashDesk);
    GameEvents::OnAllProductsCheckedOut.Subscribe(this, &CustomersTutorial::OnAllProductsCheckedOut);
    GameEvents::OnCassierRecievedPayment.Subscribe(this, &CustomersTutorial::OnCassierRecievedPayment);
    GameEvents::OnCustomerPayed.Subscribe(this, &CustomersTutorial::OnCustomerPayed);
    const CashDeskSystem* till = SystemsScope::Get<CashDeskSystem>();
    // The trigger is remembered so that Unsubscribe removes the handler from the same object it
    // was added to. Without a till or trigger nothing sets _tappedOnCashDesk, and the standing
    // step ends when a customer arrives instead.
    _cashDeskTrigger = till ? till->_interactionTrigger : nullptr;
    if (_cashDeskTrigger) _cashDeskTrigger->OnPlayerPlaced.Add({this, &CustomersTutorial::OnPlayerPlaced});
}

void CustomersTutorial::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnCustomerServed.Unsubscribe(this, &CustomersTutorial::OnCustomerServed);
    GameEvents::OnCustomerReachedCashDesk.Unsubscribe(this, &CustomersTutorial::OnCustomerReachedCashDesk);
    GameEvents::OnAllProductsCheckedOut.Unsubscribe(this, &CustomersTutorial::OnAllProductsCheckedOut);
    GameEvents::OnCassierRecievedPayment.Unsubscribe(this, &CustomersTutorial::OnCassierRecievedPayment);
    GameEvents::OnCustomerPayed.Unsubscribe(this, &CustomersTutorial::OnCustomerPayed);
    if (_cashDeskTrigger) _cashDeskTrigger->OnPlayerPlaced.Remove({this, &CustomersTutorial::OnPlayerPlaced});
    _cashDeskTrigger = nullptr;
}

void CustomersTutorial::OnCustomerReachedCashDesk(Customer& customer) {
    _firstCustomerReachedCashDesk = true;
    // Overwritten by each arrival, so it holds the latest customer to reach the till, not
    // necessarily the first.
    _customer = &customer;
}

void CustomersTutorial::OnCustomerPayed() {
    // Counts payments from the moment of subscribing, also those made before the serve banner
    // opens; StartTutorial may later replace the count from experience. Beyond SERVE_GOAL the
    // number goes on rising but the banner is left alone.
    ++_current;
    if (_current > SERVE_GOAL) return;
    if (TaskWidget* banner = TutorialSteps::Banner()) banner->IncrementCounter(_current, SERVE_GOAL);
}

void CustomersTutorial::SpawnShopper(CustomerPayType payType) {
    CustomerSystem* customers = SystemsScope::Get<CustomerSystem>();
    const auto* config = Drovi::Configs::Configs::Get<CustomersConfig>();
    if (!customers || !config) return;
    Customer& customer = customers->SpawnMarketCustomer(*config);
    // The pay type is given to the customer and to the payment object in the hand, so both agree
    // on cash or card.
    customer.SetPayType(payType);
    if (CustomerPaymentInHand* payment = customer.CustomerPaymentInHand()) payment->PreparePayType(payType);
}

engine::Routine CustomersTutorial::StartTutorial() {
    // The flags are never cleared: a run started over after a reload passes the waits the earlier
    // run got through.
    Subscribe();
    ClearExtraComponents();
    co_await engine::NextFrame();

    GameUI& hud = *TutorialSteps::Hud();
    TaskWidget& banner = *TutorialSteps::Banner();
    UIFinger& finger = *TutorialSteps::Finger();
    if (hud.ProductsButton) hud.ProductsButton->Owner().SetActive(false);
    SignBoard& sign = *TutorialSteps::Sign();
    sign.SetInteractable(true);
    ItemStorage& unit = *TutorialSteps::FirstUnit(ShelfType::Fruits);
    unit.Owner().SetActive(true);
    // The lesson's apples go only to a shop that has none: a tutorial started over after a reload
    // must not hand out its goods a second time.
    if (!TutorialSteps::ShopHolds(ProductType::Apple))
        unit.Shelves().at(1)->ApplyData({ProductType::Apple, APPLES_ON_THE_SHELF});
    auto fade = TutorialSteps::WaitForDayFade();
    co_await std::move(fade);

    // Open the store.
    PlaceArrow(sign.GetTransform(), {0, 0.5f, 0}, {0, 90, 0});
    auto placed = engine::Seconds(0.5f);
    co_await placed;
    TutorialSteps::PointGoalAt(&sign.GetTransform());
    finger.TrackObject(&sign.GetTransform(), "Open Store", 3, false);
    co_await engine::NextFrame();
    if (engine::Transform* arrow = TutorialSteps::FirstTakenArrow()) TutorialSteps::TurnPlayerTo(*arrow);
    auto turned = engine::Seconds(0.5f);
    co_await turned;
    banner.OpenNewTask("Open Store", false, 0, 1);
    WorkingDaySystem& day = *TutorialSteps::Day();
    // The shoppers are spawned after this wait, so they come to an open store.
    auto opened = engine::Until([&day] { return day.IsWorkingDayStarted(); });
    co_await std::move(opened);

    // The tutorial's own three shoppers.
    SpawnShopper(CustomerPayType::Cash);
    auto second = engine::Seconds(0.5f);
    co_await second;
    SpawnShopper(CustomerPayType::Card);
    auto third = engine::Seconds(0.5f);
    co_await third;
    SpawnShopper(CustomerPayType::Cash);
    TutorialSteps::PointGoalAt(nullptr);
    finger.TrackObject(nullptr, "", 0, false);
    ReturnArrow();
    banner.CloseCurrentTask();
    CompleteStep(1, 0, "MarketOpened");
    auto spawned = engine::Seconds(0.15f);
    co_await spawned;

    // Stand at the till.
    CashDeskSystem& till = *SystemsScope::Get<CashDeskSystem>();
    banner.OpenNewTask("Stand at the checkout", false, 0, 1);
    if (till.UIFingerPlace) {
        TutorialSteps::PointGoalAt(till.UIFingerPlace);
        finger.TrackObject(till.UIFingerPlace, "Tap to stand", 0, false);
        TutorialSteps::TurnPlayerTo(*till.UIFingerPlace);
    }
    // Two ways on: the player steps to the till, or a customer gets there first. The next wait
    // then insists on the customer, and passes at once if that was what ended this one.
    auto standing = engine::Until([this] { return _firstCustomerReachedCashDesk || _tappedOnCashDesk; });
    co_await std::move(standing);
    finger.UntrackObject();
    TutorialSteps::PointGoalAt(nullptr);
    CompleteStep(2, 0, "StandOnCashDesk");
    auto reached = engine::Until([this] { return _firstCustomerReachedCashDesk; });
    co_await std::move(reached);

    // Ring up the products.
    CompleteStep(3, 0, "FirstCustomerReachedCashDesk");
    PlaceArrow(till.GetTransform(), {0.25f, 2, 0.2f}, {0, 0, 0});
    // Null without a checkout controller; the goal pointer and the finger are then given null and
    // the player is not turned.
    engine::Transform* unload = till.CheckoutController() ? till.CheckoutController()->UnloadPlace : nullptr;
    TutorialSteps::PointGoalAt(unload);
    co_await engine::NextFrame();
    if (unload) TutorialSteps::TurnPlayerTo(*unload);
    auto facing = engine::Seconds(0.5f);
    co_await facing;
    banner.OpenNewTask("Ring up items.", false, 0, 1);
    finger.TrackObject(unload, "", 0, false);
    auto rungUp = engine::Until([this] { return _allProductsCheckedOut; });
    co_await std::move(rungUp);

    // Take the payment.
    CompleteStep(4, 0, "AllProductsCheckedOut");
    finger.TrackObject(nullptr, "", 0, false);
    banner.CloseCurrentTask();
    auto checkedOut = engine::Seconds(0.5f);
    co_await checkedOut;
    banner.OpenNewTask("Take payment", false, 0, 1);
    // Looked up here and not earlier, since _customer is filled in by the arrival event. A missing
    // customer or payment leaves the finger without a target, while the wait below still depends
    // on the cashier's payment event.
    CustomerPaymentInHand* payment = _customer ? _customer->CustomerPaymentInHand() : nullptr;
    finger.TrackObject(payment ? &payment->GetTransform() : nullptr, "", 0, false);
    auto tapped = engine::Until([this] { return _onCustomerPaymentTapped; });
    co_await std::move(tapped);
    CompleteStep(5, 0, "PaymentTapped");
    banner.CloseCurrentTask();
    finger.TrackObject(nullptr, "", 0, false);
    auto paying = engine::Seconds(0.5f);
    co_await paying;

    // Give the change.
    banner.OpenNewTask("Give change", false, 0, 1);
    auto served = engine::Until([this] { return _firstCustomerServed; });
    co_await std::move(served);
    banner.CloseCurrentTask();
    ReturnArrow();
    TutorialSteps::PointGoalAt(nullptr);
    CompleteStep(6, 0, "FirstCustomerServed");

    // Serve until the next level.
    ProgressionSystem& progression = *SystemsScope::Get<ProgressionSystem>();
    if (const auto& model = progression.GetExperienceModel()) {
        // Turns experience into a banner count that reaches SERVE_GOAL when the experience gained
        // since the level's lower bound equals CalculateExpToLevelUp. With experience 1, lower
        // bound 0 and 2 to level up it gives 1 + 2 - 2 - 0 = 1, shown as 1 of 2. Without a model
        // the count of payments made so far is kept.
        _current = Rounded(model->Exp()) + SERVE_GOAL - Rounded(model->CalculateExpToLevelUp()) -
                   Rounded(model->GetCurrentLevelMinBound());
    }
    banner.OpenNewTask("Serve \u0441lients", true, _current, SERVE_GOAL);
    co_await engine::NextFrame();
    LevelUpUI* levelUp = TutorialSteps::Screen<LevelUpUI>();
    // A player already past the second level (who can never come back to it) is done as well.
    auto levelled = engine::Until([&progression, levelUp] {
        return progression.CurrentLevel() >= GOAL_LEVEL && (!levelUp || !levelUp->ActiveSelf());
    });
    co_await std::move(levelled);
    banner.CloseCurrentTask();
    CompleteStep(7, 0, "ThreeCustomersServed");
    auto done = engine::Seconds(0.5f);
    co_await done;
    SaveCompleted();
}

// The event flags keep their values here; what ends is the hints and the subscriptions.
void CustomersTutorial::TutorialFinished() {
    ClearExtraComponents();
    Unsubscribe();
}
