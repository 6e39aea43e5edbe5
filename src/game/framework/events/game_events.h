/*
 * Declares the gameplay events as static inline objects, one of each for the whole program. Code
 * subscribes with a target and a method, and a raiser calls Invoke, which runs the handlers in
 * order of subscription before it returns. The events last until the program ends, so a subscriber
 * must unsubscribe before it is destroyed. A new event also needs an entry in the table of
 * EventsService::AllEvents to be found by name.
 */
#pragma once

#include "engine/core/math.h"
#include "game/framework/events/devent.h"
#include "game/framework/game_enums.h"

#include <string>

// The events pass these types by reference, so a declaration is enough and their headers need not
// be included.
class Customer;
class Shelf;
class BoxContainer;
namespace Drovi::Tutorial {
class TutorialBase;
}
using Drovi::Tutorial::TutorialBase;
class BaseUI;
class PriceModel;

/// The gameplay events: the till, customers, input, the market, shelves and boxes, tutorials,
/// screens and the wallet. Their names are the keys that listener assets use.
struct GameEvents {
    // E<> carries no argument and E<int> carries one; DEvent rejects more than four at compile
    // time.
    template <class... A> using E = Drovi::Events::DEvent<A...>;

    // Checkout and payment.
    static inline E<> OnCashRegisterOpened;
    static inline E<> OnCashButtonClicked;
    static inline E<> OnCashPaperButtonClicked;
    static inline E<> OnCashCentButtonClicked;
    static inline E<> OnTerminalButtonClicked;
    static inline E<> OnBeltItemClicked;
    static inline E<> OnFirstBeltItemClicked;
    static inline E<> OnAllProductsCheckedOut;
    // With two arguments a handler may take none, the pay type alone or both; one that takes just
    // the float does not compile.
    static inline E<CustomerPayType, float> OnCustomerCheckedOut;
    static inline E<CustomerPayType> OnPaymentMinigameStart;
    static inline E<> OnPaymentMinigameEnd;
    static inline E<> OnPaymentBegin;
    static inline E<float> OnPaymentMinigameSuccess;
    static inline E<> OnCassierRecievedPayment;
    static inline E<bool> OnCheckoutBag;
    // Arguments convert as in a plain call: a handler that takes an int compiles here and gets 2
    // for 2.75.
    static inline E<float> OnCustomerPayed;

    // Customers.
    static inline E<> OnCustomerServed;
    // Handlers share the raiser's object, not a copy, so a change made by one is seen by the next.
    // The event does not keep the object alive after the call.
    static inline E<Customer&> OnCustomerGetOutFromMarket;
    static inline E<Customer&> OnCustomerReachedCashDesk;
    static inline E<> OnCustomersCounterUpdated;
    // Three arguments allow no first-only form: a handler takes all of them or none.
    static inline E<Customer&, ProductType, EmotionStatus> OnCustomerEmotion;

    // Input.
    static inline E<engine::Vec2> OnInputPressed;
    static inline E<engine::Vec2> OnInputHold;
    static inline E<engine::Vec2> OnInputReleased;
    static inline E<engine::Vec2> OnInputClicked;
    static inline E<> OnHoldInteractionStart;
    static inline E<> OnHoldInteractionEnd;
    static inline E<> OnThrowButtonClicked;
    static inline E<> OnSignBoardClicked;

    // Market and level.
    static inline E<int> OnLevelUp;
    static inline E<> OnDayEnded;
    static inline E<> OnMarketOpened;
    static inline E<> OnMarketClosed;
    static inline E<> OnStartLevel;
    static inline E<bool> OnEndLevel;

    // Shelves and boxes.
    static inline E<Shelf&> OnAllItemsPlacedOnShelf;
    static inline E<Shelf&> OnItemPlacedOnShelf;
    static inline E<BoxContainer&> OnBoxTaken;
    static inline E<BoxContainer&> OnBoxPlacedBack;
    static inline E<BoxContainer&> OnBoxThrown;

    // Tutorials.
    static inline E<TutorialBase&> OnTutorialStarted;
    // Uses all four arguments that DEvent allows, so a further value would have to travel inside
    // one of them.
    static inline E<TutorialBase&, int, int, const std::string&> OnTutorialStepCompleted;
    static inline E<TutorialBase&> OnTutorialFinished;

    // Screens and shop.
    static inline E<ProductType> OnProductBought;
    static inline E<ShelfType> OnNewShelfBought;
    static inline E<BaseUI&> OnUIOpened;
    static inline E<BaseUI&> OnUIClosed;
    static inline E<> OnShopPageOpened;
    static inline E<ProductType, PriceModel&> OnPriceUIOpened;
    static inline E<ProductType, PriceModel&, float, float> OnPriceUIChanged;
    static inline E<> OnShopGroceriesPageClosed;
    static inline E<> OnShopShelvesPageClosed;
    static inline E<bool> OnShopIAPPage;
    static inline E<> OnLevelUpClosed;

    // Wallet.
    static inline E<float, CurrencySource> OnWalletCoinsAdded;
    static inline E<float, CurrencySource> OnWalletCoinsRemoved;
};
