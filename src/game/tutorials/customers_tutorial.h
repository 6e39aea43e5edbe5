#pragma once

#include "engine/core/ref.h"
#include "game/framework/game_enums.h"
#include "game/tutorials/tutorial_base.h"

class Customer;
class CashDeskInteractionTrigger;

/// The third tutorial: one shelf of apples, the store opened by the player, three shoppers of the
/// tutorial's own and the first checkout step by step (standing at the till, ringing up, taking
/// the payment, giving change); then serving until the second level. Shoppers keep coming while
/// the store is open until that level is reached.
class CustomersTutorial final : public TutorialBase {
public:
    /// The experience level the tutorial serves up to.
    static constexpr int GOAL_LEVEL = 2;
    /// Payments the serve banner counts.
    static constexpr int SERVE_GOAL = 2;

    engine::Routine StartTutorial() override;
    void TutorialFinished() override;
    [[nodiscard]] std::string GetTutorialName() const override { return "FirstCustomer"; }

private:
    void OnCustomerServed() { _firstCustomerServed = true; }
    void OnCustomerReachedCashDesk(Customer& customer);
    void OnAllProductsCheckedOut() { _allProductsCheckedOut = true; }
    void OnCassierRecievedPayment() { _onCustomerPaymentTapped = true; }
    void OnCustomerPayed();
    void OnPlayerPlaced() { _tappedOnCashDesk = true; }
    void Subscribe();
    void Unsubscribe();
    static void SpawnShopper(CustomerPayType payType);

    bool _firstCustomerServed = false;
    bool _firstCustomerReachedCashDesk = false;
    bool _allProductsCheckedOut = false;
    bool _onCustomerPaymentTapped = false;
    engine::Ref<Customer> _customer;
    bool _tappedOnCashDesk = false;
    int _current = 0;
    bool _subscribed = false;
    engine::Ref<CashDeskInteractionTrigger> _cashDeskTrigger;
};
