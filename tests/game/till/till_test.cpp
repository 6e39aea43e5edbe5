/*
 * Plays a shop's till through simulated frames, from the queue to the money in the wallet. A
 * basket goes through fixed stages: the shopper joins the queue, products are loaded on the belt,
 * taps send them flying to the checked-out pile, and a hand-over opens either the cash drawer or
 * the card terminal. Shared state comes from the TillRig fixture, whose raised tallies events by
 * name; the counts add up within a test, so later expectations are running totals. Time passes
 * only through the step calls, so each wait must outlast the flight or payment delay it covers.
 */
#include "game/player/hands_controller.h"
#include "till_rig.h"

#include <cmath>

using engine::Vec3;
using till_testing::TillRig;

namespace {

// Adds nothing to the rig; it gives these tests their suite name. The unnamed namespace keeps the
// class local to this translation unit, where the last test, placed after the namespace closes,
// can still use it.
class Till : public TillRig {};

TEST_F(Till, TheQueueKeepsShoppersInOrderOnceEachAndKnowsWhoStandsAhead) {
    Customer& a = MakeCustomer(CustomerPayType::Cash);
    Customer& b = MakeCustomer(CustomerPayType::Card);
    Customer& c = MakeCustomer(CustomerPayType::Cash);
    EXPECT_TRUE(checkout->IsQueueEmpty());
    EXPECT_EQ(checkout->FirstQueCustomer(), nullptr);
    EXPECT_EQ(checkout->LastQueCustomer(), nullptr);

    checkout->AddCustomerToQueue(a);
    checkout->AddCustomerToQueue(b);
    // A second entry for the same shopper must be ignored. Had it been appended, the last shopper
    // would be a and not b.
    checkout->AddCustomerToQueue(a);
    EXPECT_EQ(checkout->FirstQueCustomer(), &a);
    EXPECT_EQ(checkout->LastQueCustomer(), &b);

    // Starts out pointing at a real shopper, so the null check below proves that a failed lookup
    // overwrites the out parameter instead of leaving the old value in it.
    Customer* before = &c;
    EXPECT_FALSE(checkout->TryGetCustomerBeforeCustomer(a, before)) << "the front shopper has no one ahead";
    EXPECT_EQ(before, nullptr);
    EXPECT_FALSE(checkout->TryGetCustomerBeforeCustomer(c, before)) << "nor has a shopper not in the queue";
    ASSERT_TRUE(checkout->TryGetCustomerBeforeCustomer(b, before));
    EXPECT_EQ(before, &a);

    // Removing someone who never queued must leave the order alone; b is still last afterwards.
    checkout->RemoveFromQueue(c);
    EXPECT_EQ(checkout->LastQueCustomer(), &b);
    // Taking the front shopper away promotes b, who then has no one ahead although a stood there a
    // moment ago.
    checkout->RemoveFromQueue(a);
    EXPECT_EQ(checkout->FirstQueCustomer(), &b);
    EXPECT_FALSE(checkout->TryGetCustomerBeforeCustomer(b, before));
    EXPECT_EQ(checkout->CustomerPos(), checkout->CustomerPlace->Position());
}

TEST_F(Till, LoadedProductsLineUpAndTappingChecksThemOutWithOneAnnouncementWhenTheLastLands) {
    Customer& customer = MakeCustomer(CustomerPayType::Cash);
    checkout->AddCustomerToQueue(customer);
    std::vector<engine::Ref<ContainerProduct>> products;
    for (ProductType type : {ProductType::Apple, ProductType::Banana, ProductType::Apple})
        products.emplace_back(&MakeProduct(type));
    belt->LoadProducts(products);
    StepSeconds(1);
    // Tapped before the player is placed, so the click must not be counted. The later total of
    // three clicks relies on this one having left no trace.
    TapBelt();
    EXPECT_EQ(raised["OnBeltItemClicked"], 0) << "the belt waits for the player at the till";
    PlacePlayer();
    // The first product's place is a point fixed in the belt's own space, so it has to be turned
    // into world space before it is compared with the products' world positions.
    const Vec3 anchor = belt->_belt->TransformPoint({0, 0, 0.6f});
    // The spacing of 0.25 is one length plus one gap: the three products sit at anchor.z, anchor.z
    // - 0.25 and anchor.z - 0.5.
    for (std::size_t i = 0; i < products.size(); ++i) {
        EXPECT_TRUE(products[i]->Owner().ActiveSelf());
        EXPECT_TRUE(products[i]->GetTransform().IsChildOf(*belt->_belt));
        // Each is 0.2 long along the belt, with 0.05 between neighbours.
        EXPECT_NEAR(products[i]->GetTransform().Position().z, anchor.z - 0.25f * static_cast<float>(i), 1e-4f) << i;
    }
    EXPECT_FALSE(belt->IsEmpty());
    // Taken before the first tap because checking products out shifts the belt. Three lengths of
    // 0.2 give the 0.6 expected further down; the gaps of 0.05 are not part of the travel.
    const Vec3 beltStart = belt->_belt->Position();

    // Three quick taps: all three products are in the air before the first lands.
    TapBelt();
    TapBelt();
    TapBelt();
    EXPECT_EQ(raised["OnBeltItemClicked"], 3);
    // Three clicks but a single first-click event: it marks the start of a basket, not each tap.
    EXPECT_EQ(raised["OnFirstBeltItemClicked"], 1);
    EXPECT_EQ(belt->ProductsInFlight(), 3);
    EXPECT_EQ(raised["OnProductsCheckedOut"], 0) << "announced when the last one lands, not when it is tapped";
    StepSeconds(0.5f);
    EXPECT_EQ(raised["OnProductCheckedOut"], 3);
    EXPECT_EQ(raised["OnProductsCheckedOut"], 1);
    EXPECT_EQ(raised["OnAllProductsCheckedOut"], 1);
    EXPECT_TRUE(belt->IsEmpty());
    // The belt moved on by the three products' lengths.
    EXPECT_NEAR(glm::distance(belt->_belt->Position(), beltStart), 0.6f, 1e-3f);
    // Landed products become children of the checked-out object. The price is worked out from that
    // pile, so anything left under it would be charged to whoever pays next.
    EXPECT_EQ(checkedOut->GetAllInChildren<ContainerProduct>().size(), 3u);
    EXPECT_NEAR(checkout->CalculateProductsPrice(*economics), 2 * APPLE + BANANA, 1e-4f);
    // The product lines describe a single item, here an apple at its own price, while the total
    // line covers the whole basket of two apples and a banana.
    EXPECT_EQ(ScreenText(cashRegister->checkoutProductText), "Apple");
    EXPECT_EQ(ScreenText(cashRegister->checkoutProductCountText), CashRegister::FormatPrice(APPLE));
    EXPECT_EQ(ScreenText(cashRegister->checkoutTotalText), CashRegister::FormatPrice(2 * APPLE + BANANA));

    // A tap on the empty belt does nothing.
    TapBelt();
    EXPECT_EQ(raised["OnBeltItemClicked"], 3);
    EXPECT_EQ(raised["OnProductsCheckedOut"], 1);
}

TEST_F(Till, AFlightCutShortStillLetsTheShopperPay) {
    Customer& customer = MakeCustomer(CustomerPayType::Cash);
    checkout->AddCustomerToQueue(customer);
    PlacePlayer();
    // A product destroyed on its way, and one hidden on its way (its flight ends with it), each
    // with another still in the air or on the belt.
    for (const bool destroy : {true, false}) {
        // Both passes share one till, so the tally is reset to let each pass count from zero.
        raised.clear();
        std::vector<engine::Ref<ContainerProduct>> products{&MakeProduct(ProductType::Apple),
                                                            &MakeProduct(ProductType::Banana)};
        belt->LoadProducts(products);
        StepSeconds(1);
        TapBelt();
        TapBelt();
        // Both products must be airborne here, or the cut below would hit a product that is still
        // lying on the belt or has already landed.
        ASSERT_EQ(belt->ProductsInFlight(), 2) << destroy;
        if (destroy) {
            engine::Destroy(products[1]->Owner());
        } else {
            products[1]->Owner().SetActive(false);
        }
        StepSeconds(0.5f);
        EXPECT_EQ(belt->ProductsInFlight(), 0) << destroy;
        // Only the apple completes its flight and counts as checked out. The banana still has to
        // leave the in-flight count, because the basket's announcement waits for that count to
        // reach zero.
        EXPECT_EQ(raised["OnProductCheckedOut"], 1) << destroy;
        EXPECT_EQ(raised["OnProductsCheckedOut"], 1) << destroy << ": the belt is empty and nothing is in the air";
        // The next shopper's basket is announced as ever.
        belt->LoadProducts({&MakeProduct(ProductType::Apple)});
        StepSeconds(1);
        TapBelt();
        StepSeconds(0.5f);
        // Two in total for this pass: one for the basket that was cut short and one for the single
        // apple after it.
        EXPECT_EQ(raised["OnProductsCheckedOut"], 2) << destroy;
        // The hidden banana still exists once its flight has ended, so it is removed before the
        // next use of the till. In the other pass it is already destroyed and must not be reached
        // through its reference.
        if (!destroy) engine::Destroy(products[1]->Owner());
        StepSeconds(0.1f);
    }
}

TEST_F(Till, TheShopperPaysWithTheFirstNoteAboveThePriceAndBeyondEveryNoteWithTheNextTen) {
    // A price that equals a note or a full ten moves on to the next amount: 10.00 is paid with 20,
    // 50.00 with 60 and 100.00 with 110. Each row therefore leaves some change to count out.
    const std::pair<float, int> cases[] = {{4.20f, 10},   {9.99f, 20},   {0.50f, 5},     {10.00f, 20},  {50.00f, 60},
                                           {99.00f, 100}, {99.50f, 100}, {100.00f, 110}, {123.45f, 130}};
    for (const auto& [price, note] : cases)
        EXPECT_EQ(cashRegister->NoteFor(price), note) << price;
}

TEST_F(Till, ACashPaymentIsCountedOutOfTheDrawerAndSettlesOnceWhenTheChangeIsRight) {
    Customer& customer = CheckOut(CustomerPayType::Cash, {ProductType::Apple, ProductType::Banana});
    const float total = APPLE + BANANA; // 7.10, paid with a 10
    TakePayment(customer);
    EXPECT_EQ(raised["OnPaymentMinigameStart"], 1);
    EXPECT_TRUE(cashRegister->AcceptsCash());
    EXPECT_EQ(ScreenText(cashRegister->cashReceivedText), "$10.00");
    EXPECT_EQ(ScreenText(cashRegister->cashTotalText), "$7.10");
    EXPECT_EQ(ScreenText(cashRegister->cashChangeText), "$2.90");
    EXPECT_EQ(ScreenText(cashRegister->cashGivingText), "$0.00");

    // Too much, taken back, then cleared: the drawer forgets what was given.
    TapCash(5);
    EXPECT_EQ(ScreenText(cashRegister->cashGivingText), "$5.00");
    EXPECT_EQ(cashRegister->GivenCash().size(), 1u);
    // The render pass rises by one for the note laid down, from 3000 to 3001, and clearing the
    // drawer brings it back to 3000.
    EXPECT_EQ(cashRegister->CashRenderPass(), 3001);
    TapCash(CashButton::UNDO);
    EXPECT_EQ(ScreenText(cashRegister->cashGivingText), "$0.00");
    Step();
    // After an undo the entry may be gone from the list or still be there as an empty reference;
    // both count as taken back.
    EXPECT_TRUE(cashRegister->GivenCash().empty() || !cashRegister->GivenCash().front());
    TapCash(1);
    TapCash(0.5f);
    // Clearing has to deal with two pieces of money at once and leave none of them in flight, or a
    // late arrival could join the next count.
    TapCash(CashButton::CLEAR);
    EXPECT_EQ(cashRegister->CashRenderPass(), 3000);
    EXPECT_EQ(cashRegister->CashInFlight(), 0u);
    EXPECT_EQ(ScreenText(cashRegister->cashGivingText), "$0.00");

    // A cent short is refused; the cent makes it right, and the colour tells.
    for (float n : {1.0f, 1.0f, 0.5f, 0.25f, 0.1f, 0.01f, 0.01f, 0.01f, 0.01f})
        TapCash(n);
    EXPECT_EQ(ScreenText(cashRegister->cashGivingText), "$2.89");
    EXPECT_EQ(cashRegister->cashGivingText->GetColor(), engine::Color::Black);
    TapCash(CashButton::CONFIRM);
    EXPECT_EQ(raised["OnPaymentBegin"], 0);
    EXPECT_TRUE(cashRegister->AcceptsCash());
    // The tenth piece brings the sum to 2.90. Values such as 0.1 and 0.01 have no exact binary
    // form, so the comparison has to tolerate rounding, yet by less than the cent that was refused
    // just before.
    TapCash(0.01f);
    EXPECT_EQ(cashRegister->cashGivingText->GetColor(), engine::Color::White);
    TapCash(CashButton::CONFIRM);
    EXPECT_EQ(raised["OnPaymentBegin"], 1);
    EXPECT_FALSE(cashRegister->AcceptsCash());
    EXPECT_TRUE(cashRegister->screens[4]->ActiveSelf()) << "the success screen";

    // The buttons are off until the next payment: another confirm settles nothing more.
    const int clicks = raised["OnCashButtonClicked"];
    TapCash(CashButton::CONFIRM);
    EXPECT_EQ(raised["OnCashButtonClicked"], clicks);
    // Calls the register directly, past the tap, so that its own refusal is tested and not just
    // the disabled button. One wallet entry after the wait shows that it held.
    cashRegister->ButtonClicked(*cashButtons.at(CashButton::CONFIRM));
    StepSeconds(2.5f);
    ASSERT_EQ(wallet.added.size(), 1u);
    EXPECT_NEAR(wallet.added[0], total, 1e-4f);
    EXPECT_EQ(raised["OnProductsPayed"], 1);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_NEAR(paid[0], total, 1e-4f);
    ASSERT_EQ(checkedOutTotals.size(), 1u);
    EXPECT_NEAR(checkedOutTotals[0], total, 1e-4f);
    EXPECT_EQ(raised["OnPaymentMinigameEnd"], 1) << "the player got the controls back";
    EXPECT_TRUE(checkedOut->GetAllInChildren<ContainerProduct>().empty());
    EXPECT_TRUE(customer.Bag()->Owner().ActiveSelf()) << "the shopper's bag is back";
    EXPECT_FALSE(desk->IsPaymentInProgress());

    // The next shopper's first product starts the register's total from zero.
    checkout->RemoveFromQueue(customer);
    CheckOut(CustomerPayType::Cash, {ProductType::Banana});
    EXPECT_EQ(ScreenText(cashRegister->checkoutProductCountText), CashRegister::FormatPrice(BANANA));
    EXPECT_EQ(ScreenText(cashRegister->checkoutTotalText), CashRegister::FormatPrice(BANANA));
}

TEST_F(Till, TheLastProductOutOfAnEmptiedBoxIsPaidForOnceAndLeavesWithItsBasket) {
    // A shelf takes the box's last apple in the frame in which the emptied box is thrown away.
    engine::SceneObject& box = engine::SceneObject::Create("box");
    ContainerProduct& apple = MakeProduct(ProductType::Apple);
    apple.GetTransform().SetParent(&box.GetTransform(), true);
    Step();
    // The order matters: the box is destroyed while the apple is still its child, and the apple is
    // moved out before the next step. From there on the apple must behave like any other product
    // on the belt, in the price and in the clean-up.
    engine::Destroy(box);
    apple.GetTransform().SetParent(nullptr, true);
    Step();

    Customer& first = MakeCustomer(CustomerPayType::Card);
    checkout->AddCustomerToQueue(first);
    belt->LoadProducts({&apple, &MakeProduct(ProductType::Banana)});
    PlacePlayer();
    StepSeconds(1);
    TapBelt();
    TapBelt();
    StepSeconds(0.5f);
    TakePayment(first);
    // Apple and banana come to 7.10, and the terminal reads "7,1" as that amount.
    TypeOnTerminal("7,1");
    TapKey(Terminal::CONFIRM);
    StepSeconds(2.5f);
    ASSERT_EQ(wallet.added.size(), 1u);
    EXPECT_NEAR(wallet.added[0], APPLE + BANANA, 1e-4f);
    EXPECT_TRUE(checkedOut->GetAllInChildren<ContainerProduct>().empty()) << "the paid apple went with its basket";

    // The next shopper pays for its own banana only.
    checkout->RemoveFromQueue(first);
    // An apple left over from the first basket would show up here as 7.10 instead of the banana's
    // price alone.
    CheckOut(CustomerPayType::Cash, {ProductType::Banana});
    EXPECT_NEAR(checkout->CalculateProductsPrice(*economics), BANANA, 1e-4f);
    EXPECT_EQ(ScreenText(cashRegister->checkoutTotalText), CashRegister::FormatPrice(BANANA));
}

TEST_F(Till, ABasketAboveNinetyNineIsPaidWithTheNextTenAndCanBeSettled) {
    Customer& customer = CheckOut(CustomerPayType::Cash, {ProductType::Melon});
    TakePayment(customer);
    EXPECT_EQ(ScreenText(cashRegister->cashReceivedText), "$120.00");
    EXPECT_EQ(ScreenText(cashRegister->cashChangeText), "$10.00");
    // The melon costs 110, so the shopper hands over 120 and one ten is the exact change.
    TapCash(10);
    TapCash(CashButton::CONFIRM);
    StepSeconds(2.5f);
    ASSERT_EQ(wallet.added.size(), 1u);
    EXPECT_NEAR(wallet.added[0], MELON, 1e-3f);
}

TEST_F(Till, ACardPaymentIsTypedOnTheTerminalKeysAndSettlesOnce) {
    Customer& customer = CheckOut(CustomerPayType::Card, {ProductType::Apple, ProductType::Banana});
    TakePayment(customer);
    EXPECT_TRUE(terminal->Owner().ActiveSelf());
    EXPECT_TRUE(terminal->AcceptsInput());
    // The terminal writes the amount with a comma and the register's card screen with a point, so
    // the two texts differ for the same sum.
    EXPECT_EQ(ScreenText(terminal->_neededValue), "7,10");
    EXPECT_EQ(ScreenText(cashRegister->cardTotalText), "$7.10");
    EXPECT_TRUE(cashRegister->screens[3]->ActiveSelf()) << "the register shows its card screen";

    // Confirming an empty entry still raises the click event, but the terminal stays open for
    // input.
    TapKey(Terminal::CONFIRM);
    EXPECT_EQ(raised["OnTerminalButtonClicked"], 1);
    EXPECT_TRUE(terminal->AcceptsInput()) << "nothing typed is refused";
    // A lone comma is accepted as text, shows without a leading zero and counts as 0.
    TapKey(Terminal::COMMA);
    EXPECT_EQ(ScreenText(terminal->_inputValue), "$,");
    EXPECT_EQ(terminal->CurrentInput(), 0);
    TapKey(Terminal::CLEAR);
    EXPECT_EQ(ScreenText(terminal->_inputValue), "$0");

    TypeOnTerminal("1,2,34567");
    EXPECT_EQ(terminal->InputText(), "1,23456") << "one comma, seven characters";
    // Three earlier presses (confirm, comma, clear) and the nine keys of "1,2,34567" make 12. The
    // second comma and the final 7 are dropped from the text but still counted.
    EXPECT_EQ(raised["OnTerminalButtonClicked"], 12) << "keys past the limit still answer the press";
    TapKey(Terminal::CLEAR);
    TypeOnTerminal("7,1");
    EXPECT_EQ(terminal->_inputValue->GetColor(), engine::Color::White) << "7,1 reads as 7.10";
    TapKey(Terminal::CONFIRM);
    EXPECT_FALSE(terminal->AcceptsInput());
    EXPECT_TRUE(cashRegister->screens[4]->ActiveSelf());
    EXPECT_EQ(raised["OnPaymentBegin"], 0) << "the camera stays for a card";

    // Typed again and confirmed during the two seconds: refused, the payment settles once.
    TypeOnTerminal("7,10");
    // Goes straight to the terminal, so the refusal has to come from its own state and not from
    // keys that no longer react.
    terminal->ButtonClicked(Terminal::CONFIRM);
    StepSeconds(2.5f);
    ASSERT_EQ(wallet.added.size(), 1u);
    EXPECT_NEAR(wallet.added[0], APPLE + BANANA, 1e-4f);
    EXPECT_EQ(raised["OnProductsPayed"], 1);
    // Slot 0 holds no screen in this rig, so the end of the payment is seen by the success screen
    // going off.
    EXPECT_TRUE(cashRegister->screens[0] == nullptr && !cashRegister->screens[4]->ActiveSelf());
    // A late second report of the solved payment settles nothing more.
    GameEvents::OnPaymentMinigameSuccess.Invoke(0);
    EXPECT_EQ(wallet.added.size(), 1u);
    EXPECT_EQ(raised["OnProductsPayed"], 1);
}

TEST_F(Till, EachPaymentTakesOnlyItsOwnKindOfInput) {
    // A card payment: the drawer's buttons give nothing.
    Customer& card = CheckOut(CustomerPayType::Card, {ProductType::Apple});
    TakePayment(card);
    EXPECT_FALSE(cashRegister->AcceptsCash());
    TapCash(1);
    // The same button twice, first as a tap and then as a direct call: the drawer must turn down
    // both while a card is being used.
    cashRegister->ButtonClicked(*cashButtons.at(1));
    EXPECT_EQ(cashRegister->CurrentSum(), 0);
    EXPECT_TRUE(cashRegister->GivenCash().empty());
    EXPECT_EQ(raised["OnCashButtonClicked"], 0);
    // The single apple costs 2.10. This payment has to finish, since its wallet entry is the one
    // that the cash half compares against.
    TypeOnTerminal("2,1");
    TapKey(Terminal::CONFIRM);
    StepSeconds(2.5f);
    ASSERT_EQ(wallet.added.size(), 1u);
    checkout->RemoveFromQueue(card);

    // A cash payment: the terminal's keys do nothing, even where it still shows.
    Customer& cash = CheckOut(CustomerPayType::Cash, {ProductType::Apple});
    TakePayment(cash);
    EXPECT_TRUE(cashRegister->AcceptsCash());
    // Remembers the presses made during the card payment, so the check below sees only what the
    // cash payment adds.
    const int presses = raised["OnTerminalButtonClicked"];
    TypeOnTerminal("7");
    terminal->ButtonClicked(7);
    EXPECT_EQ(raised["OnTerminalButtonClicked"], presses);
    EXPECT_TRUE(terminal->InputText().empty());
    terminal->ButtonClicked(Terminal::CONFIRM);
    StepSeconds(2.5f);
    // The one entry is the earlier card payment; the cash payment is still open.
    EXPECT_EQ(wallet.added.size(), 1u) << "nothing settled by the terminal";

    // A second hand-over while the payment runs starts nothing new.
    TakePayment(cash);
    // One start for the card and one for the cash payment; the repeated hand-over adds none.
    EXPECT_EQ(raised["OnPaymentMinigameStart"], 2);
}

} // namespace

TEST_F(Till, ServingFromBesideTheTillPutsTheHandsAwayUntilThePlayerWalksOff) {
    // Hands that slide a metre down when put away, as the player's do with a box in them.
    engine::Transform& body = Player::Instance->GetTransform();
    auto& hands = body.Owner().Add<HandsController>();
    hands._hands = &engine::SceneObject::Create("hands", &body).GetTransform();
    // The two poses differ only in height, 1.2 against 0.2, so reading the local y is enough to
    // tell whether the hands are up or away.
    hands._hands->SetLocalPosition({0, 1.2f, 0.3f});
    hands._hiddenPose = &engine::SceneObject::Create("hidden", &body).GetTransform();
    hands._hiddenPose->SetLocalPosition({0, 0.2f, 0.3f});
    body.SetPosition({0.6f, 0, -1});
    Step();

    checkout->AddCustomerToQueue(MakeCustomer(CustomerPayType::Cash));
    belt->LoadProducts({&MakeProduct(ProductType::Apple), &MakeProduct(ProductType::Banana)});
    belt->SetInteractableStatus(true); // as the shop's belt takes presses from its first frame
    StepSeconds(1);
    // The player is not placed beforehand in this test. The press itself has to bring the body
    // from x 0.6 to the zone's move point and put the hands away.
    TapBelt();
    StepSeconds(0.5f);
    EXPECT_NEAR(glm::distance(body.Position(), zone->MovePoint()->Position()), 0, 1e-3f) << "brought to the till";
    EXPECT_TRUE(zone->IsPlayerPlaced());
    EXPECT_NEAR(hands._hands->LocalPosition().y, 0.2f, 1e-3f) << "the hands are away while serving";

    // A second press leaves them away, without coming up first.
    TapBelt();
    // Checked after a single step, because hands that rose and went down again would be back at
    // 0.2 by the end of a longer wait.
    Step();
    EXPECT_NEAR(hands._hands->LocalPosition().y, 0.2f, 1e-3f);
    StepSeconds(0.5f);

    // Moving the body out of the zone is all it takes: the zone lets the player go and the hands
    // return without any further call.
    body.SetPosition({2, 0, -1});
    StepSeconds(0.5f);
    EXPECT_FALSE(zone->IsPlayerPlaced());
    EXPECT_NEAR(hands._hands->LocalPosition().y, 1.2f, 1e-3f) << "and back once the player walks off";
}
