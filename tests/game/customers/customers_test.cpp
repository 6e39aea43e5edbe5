/*
 * Runs the customer system frame by frame in the rig's shop and follows shoppers from spawning to
 * the exit, with checks on lists, prices, the queue, payment, pooling, emotion bubbles, walkers
 * and the walkable mesh. A typical test stocks shelves, spawns a shopper directly or opens the
 * store, waits with RunUntil for a state or a held product, and then compares counters, queue and
 * shelves. Stock and configuration have to be set before a spawn, because the shopping list is
 * drawn then. Tests that subscribe to the static game events unsubscribe at their end, since the
 * handlers refer to their local variables.
 */
#include "game/customers/customers_rig.h"

#include "engine/graphics/camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/customers/ai/checkout_products_state.h"
#include "game/customers/ai/get_out_from_market_state.h"
#include "game/customers/ai/go_to_cash_desk.h"
#include "game/customers/ai/go_to_product_point_state.h"
#include "game/customers/ai/market_decision_maker.h"
#include "game/customers/ai/pay_for_products_state.h"
#include "game/customers/ai/stay_in_queue_state.h"
#include "game/customers/customer_bag.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/emotion_marker.h"
#include "game/customers/navigation_agent_base.h"
#include "game/debug/debug_customer.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/input_service.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace customers_testing;
using namespace Core::CustomersSystem::AI;

class Customers : public CustomersRig {
protected:
    /// Opens the store and starts the day clock, as the working day does.
    void OpenStore() {
        // Shoppers need both: permission to spawn and a running clock.
        customers->EnableCustomerSpawn();
        clockService->TimeStart(8, 0, 0);
    }
    // Skips the spawn routine, so it needs neither an open store nor a running clock nor the end
    // of a cooldown. The configuration is fetched anew on each call, so a preceding SetCustomers
    // takes effect.
    Customer& Spawn() { return customers->SpawnMarketCustomer(*Drovi::Configs::Configs::Get<CustomersConfig>()); }
    bool Walked(const Customer& c, bool (*inState)(const Customer&), float seconds) {
        return RunUntil([&] { return inState(c); }, seconds);
    }
};

TEST_F(Customers, ShoppersComeWhileTheStoreIsOpenAndTheClockRunsUpToTheCap) {
    Stock(0, ProductType::Apple, 4);
    StepSeconds(3);
    EXPECT_EQ(customers->CustomersCount(), 0) << "the store is closed";
    OpenStore();
    // Half a second is less than the cooldown of 1, so the first shopper must come without waiting
    // one out.
    ASSERT_TRUE(RunUntil([&] { return customers->CustomersCount() == 1; }, 0.5f));
    const Customer& first = *customers->Customers().front();
    EXPECT_EQ(first.Owner().Name(), "Customer ID:1");
    EXPECT_EQ(first.GetTransform().Parent(), &customers->_customersContainer->GetTransform());
    // The margin allows for the frames it may already have walked.
    EXPECT_NEAR(glm::distance(first.GetTransform().Position(), Vec3(0, 0, -4)), 0, 0.3f);
    // A second start of the clock does not double the stream: the cap of two is reached one
    // cooldown later, and no third comes.
    clockService->TimeStop();
    clockService->TimeStart();
    // 1.2 seconds hold one cooldown of 1 but not two, so a doubled stream or a missing one would
    // show.
    StepSeconds(1.2f);
    EXPECT_EQ(customers->CustomersCount(), 2);
    EXPECT_EQ(customers->IDCustomerCounter(), 2);
    StepSeconds(3);
    EXPECT_EQ(customers->CustomersCount(), 2);
}

TEST_F(Customers, ALevelLoadedWithTheClockRunningStillGetsShoppers) {
    Stock(0, ProductType::Apple, 4);
    // The clock starts before the second system exists. That system cannot take part in the start
    // and must find the clock already running.
    clockService->TimeStart(12, 0, 0);
    // A second customer system, as after a reload in the middle of the day.
    SceneObject& again = SceneObject::Create("customers again");
    again.SetActive(false);
    auto& system = again.Add<CustomerSystem>();
    system._customerSpawnpoint = customers->_customerSpawnpoint;
    system.StoreDestination = customers->StoreDestination;
    system._customersExitPoint = customers->_customersExitPoint;
    system.PasserByWay = customers->PasserByWay;
    system.Construct(nullptr, cashDesk, points, economics.get());
    again.SetActive(true);
    // Only this system is allowed to spawn; the rig's own never gets the call in this test.
    system.EnableCustomerSpawn();
    EXPECT_TRUE(RunUntil([&] { return system.CustomersCount() == 1; }, 1));
}

TEST_F(Customers, NoShopperBeforeTheFirstCustomersAndPurchaseTutorials) {
    // Overrides the 0 to 4 that the rig's constructor marks as completed.
    Drovi::Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes = {0, 1, 2};
    OpenStore();
    StepSeconds(2);
    EXPECT_EQ(customers->CustomersCount(), 0);
    // The store is not opened a second time, so the routine that held the shopper back must still
    // be running to notice the change.
    Drovi::Storages::Storages::Get<GameStorage>().Data.CompletedTutorialsIndexes = {0, 1, 2, 3};
    Step(2);
    EXPECT_EQ(customers->IDCustomerCounter(), 1) << "the routine looks every frame";
}

TEST_F(Customers, TheListDrawsFromTheStockedProductsAndMergesRepeats) {
    SetCustomers("Store", "None", 3, 2);
    Stock(0, ProductType::Banana, 2);
    Stock(1, ProductType::Apple, 2);
    Customer& shopper = Spawn();
    CustomerPlan& plan = *shopper.CustomerPlan();
    // The products come in shelf order: bananas on shelf 0, apples on shelf 1.
    EXPECT_EQ(plan.StoreProducts(), (std::vector<ProductType>{ProductType::Banana, ProductType::Apple}));
    int total = 0;
    // Three draws from two products must repeat at least one, so the merge is put to work on every
    // run: amounts of 3 in total over one or two lines, and no product on two lines.
    for (const ShoppingListItem& line : plan.ShoppingListItems) {
        total += line.Amount;
        EXPECT_FALSE(line.Hold);
        EXPECT_EQ(std::count_if(plan.ShoppingListItems.begin(), plan.ShoppingListItems.end(),
                                [&](const ShoppingListItem& l) { return l.ProductType == line.ProductType; }),
                  1);
    }
    EXPECT_EQ(total, 3);
    EXPECT_EQ(plan.MaxTriesToFindProduct(), static_cast<int>(plan.ShoppingListItems.size()));
    // The list has two lines at most, so five tries overrun the limit. The counter has to stop at
    // the limit and not climb to 5.
    for (int i = 0; i < 5; ++i)
        plan.Tried();
    EXPECT_EQ(plan.CurrentShelfTry(), plan.MaxTriesToFindProduct());
    EXPECT_FALSE(plan.CheckTries());
}

TEST_F(Customers, TheCheapModeReplacesAMissingProductByTheLowestPriceRatio) {
    SetCustomers("Store", "Cheap", 1, 2);
    Stock(0, ProductType::Banana, 2);
    Stock(1, ProductType::Apple, 2);
    SetPrice(ProductType::Apple, 2.1f);  // 1.05 of the market price
    SetPrice(ProductType::Banana, 1.8f); // 0.9
    Customer& shopper = Spawn();
    // Milk is on no shelf, so it counts as missing. The line is the test's own; ReplaceProduct
    // changes its product in place and keeps the amount.
    ShoppingListItem line{ProductType::Milk, 2, false};
    shopper.CustomerPlan()->ReplaceProduct(line);
    EXPECT_EQ(line.ProductType, ProductType::Banana);
    EXPECT_EQ(line.Amount, 2);
    // The replacement mode is read when ReplaceProduct is called, not when the shopper spawns, so
    // the same shopper now leaves the milk alone.
    SetCustomers("Store", "None", 1, 2);
    line.ProductType = ProductType::Milk;
    shopper.CustomerPlan()->ReplaceProduct(line);
    EXPECT_EQ(line.ProductType, ProductType::Milk);
}

TEST_F(Customers, WithNothingToWantAShopperTurnsBackWithoutAnError) {
    // Nothing on the shelves, and the store mode wants only what is on them.
    Customer& shopper = Spawn();
    EXPECT_TRUE(shopper.CustomerPlan()->ShoppingListItems.empty());
    // No frame has been stepped since the spawn: within that one call the shopper turned to leave,
    // dropped out of the count and was counted as finished.
    EXPECT_TRUE(InState<GetOutFromMarketState>(shopper));
    EXPECT_EQ(customers->CustomersCount(), 0);
    EXPECT_EQ(customers->IDFinishedCounter(), 1);
}

TEST_F(Customers, AShopperTakesItsProductsPaysAndLeavesEmptyHanded) {
    Stock(0, ProductType::Apple, 4);
    Stock(1, ProductType::Apple, 1);
    SetCustomers("Store", "None", 2, 2);
    int served = 0;
    GameEvents::OnCustomerServed.Subscribe(this, 1, [&] { ++served; });
    Customer& shopper = Spawn();
    // Apples are the only stocked product, so both draws fall on them and merge into one line of
    // two.
    ASSERT_EQ(shopper.CustomerPlan()->ShoppingListItems.size(), 1u);
    EXPECT_EQ(shopper.CustomerPlan()->ShoppingListItems[0].Amount, 2);

    // It walks in, to the unit, browses, and takes two from the last shelf that holds apples:
    // the only one there, so one is taken and one is reported.
    ASSERT_TRUE(RunUntil([&] { return HeldProducts(shopper) > 0; }, 25));
    EXPECT_EQ(unit->Shelves()[1]->ItemsCount(), 0);
    EXPECT_EQ(unit->Shelves()[0]->ItemsCount(), 4) << "an earlier matching shelf is not touched";
    EXPECT_EQ(HeldProducts(shopper), 1);

    ASSERT_TRUE(RunUntil([&] { return InState<CheckoutProductsState>(shopper); }, 20));
    // Being first in the queue and unloading go together: by now the goods have changed parent
    // from the hand to the belt, so they are counted there.
    ASSERT_EQ(till->FirstQueCustomer(), &shopper);
    EXPECT_EQ(HeldProducts(shopper), 0) << "the products are on the belt";
    EXPECT_EQ(till->UnloadPlace->Owner().GetAllInChildren<ContainerProduct>(true).size(), 1u);

    // The test plays the cashier. Reporting the goods as checked out moves the shopper to payment
    // within the call, with no frame in between.
    till->AllProductsCheckedOut();
    ASSERT_TRUE(InState<PayForProductsState>(shopper));
    ASSERT_NE(shopper.CustomerPaymentInHand(), nullptr);
    EXPECT_TRUE(shopper.CustomerPaymentInHand()->Owner().ActiveSelf());
    // Taking the payment only hides it. The state holds until the till reports the sale as paid.
    shopper.CustomerPaymentInHand()->TapInteract();
    EXPECT_FALSE(shopper.CustomerPaymentInHand()->Owner().ActiveSelf()) << "down as soon as it is taken";
    EXPECT_TRUE(InState<PayForProductsState>(shopper));

    till->OnProductsPayed.Invoke();
    EXPECT_TRUE(InState<GetOutFromMarketState>(shopper));
    EXPECT_EQ(served, 1);
    EXPECT_TRUE(till->IsQueueEmpty());
    // The shopper leaves the count as soon as it turns to go, while its object walks on and stays
    // active until it reaches the exit.
    EXPECT_EQ(customers->CustomersCount(), 0);
    EXPECT_EQ(customers->IDPayedCounter(), 1);
    ASSERT_TRUE(RunUntil([&] { return !shopper.Owner().ActiveSelf(); }, 20)) << "back in its pool at the exit";
    GameEvents::OnCustomerServed.Unsubscribe(this, 1);
}

TEST_F(Customers, AShopperAtAUnitTurnsToFaceItTheShorterWay) {
    Stock(0, ProductType::Apple, 4);
    // The shopper walks up along +z; the unit asks it to face -x: a quarter turn to the left,
    // not three quarters to the right.
    unit->CustomerOrientation().SetEulerAngles({0, 270, 0});
    Customer& shopper = Spawn();
    const auto* area = unit->DestinationArea()->Owner().Get<CustomerDestinationArea>().Get();
    ASSERT_TRUE(
        RunUntil([&] { return InState<GoToProductPointState>(shopper) && area->CheckCustomerOverlap(shopper); }, 25));
    const auto yaw = [&] { return engine::ToEuler(shopper.GetTransform().Rotation()).y; };
    float last = yaw(), turned = 0, net = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // The remainder brings the difference into -180..180, so a step across the border from 1
        // to 359 counts as -2 and not as 358.
        const float step = std::remainder(yaw() - last, 360.0f);
        turned += std::abs(step);
        net += step;
        last = yaw();
    }
    EXPECT_NEAR(engine::ToEuler(shopper.GetTransform().Rotation()).y, 270, 3) << "it faces the unit";
    // The short way is about 90 degrees and the long way about 270, so 120 tells them apart with
    // room for small corrections. A turn to the left lowers the yaw, which makes the signed sum
    // negative.
    EXPECT_LT(turned, 120) << "it went round the long way";
    EXPECT_LT(net, 0) << "it turned to the right";
}

TEST_F(Customers, ABadPriceIsRefusedAndAFairOneAccepted) {
    // With a market price of 2 these are ratios of 1.1 and 1.105, so the two cases sit on either
    // side of the limit.
    const struct {
        float price;
        bool taken;
    } cases[] = {{2.2f, true}, {2.21f, false}};
    for (const auto& c : cases) {
        Stock(0, ProductType::Apple, 2);
        SetPrice(ProductType::Apple, c.price);
        std::vector<EmotionStatus> shown;
        Customer& shopper = Spawn();
        shopper.OnEmotion.Add([&](ProductType, EmotionStatus e) { shown.push_back(e); });
        // Waits for either outcome. Waiting for goods alone would let the refused case run into
        // the time limit.
        ASSERT_TRUE(RunUntil([&] { return HeldProducts(shopper) > 0 || InState<GetOutFromMarketState>(shopper); }, 30));
        EXPECT_EQ(HeldProducts(shopper) > 0, c.taken) << c.price;
        // A refusal must show exactly one bubble, a bad price; an accepted price must not give
        // that result.
        EXPECT_EQ(shown == std::vector<EmotionStatus>{EmotionStatus::BadPrice}, !c.taken) << c.price;
        // Both cases share one shop, so the shopper and the unsold apples have to go before the
        // next price is set.
        customers->RemoveCustomer(shopper);
        unit->Shelves()[0]->Clear();
        Step();
    }
}

TEST_F(Customers, AShopperWithGoodsWhoFindsTheShelvesEmptyPaysInsteadOfLeaving) {
    SetCustomers("Store", "None", 2, 2);
    Stock(0, ProductType::Apple, 1);
    Stock(1, ProductType::Banana, 1);
    Customer& shopper = Spawn();
    // Replaces the drawn list, since two random draws could both fall on the same product and the
    // shopper would then never need the second shelf.
    shopper.CustomerPlan()->ShoppingListItems = {{ProductType::Apple, 1, false}, {ProductType::Banana, 1, false}};
    ASSERT_TRUE(RunUntil([&] { return HeldProducts(shopper) > 0; }, 25));
    // The other product goes before the shopper comes back for it.
    for (const auto& shelf : unit->Shelves())
        shelf->Clear();
    // The states on the way to the till are accepted along with the wrong one, so a shopper that
    // leaves ends the wait at once and fails the next check.
    ASSERT_TRUE(RunUntil(
        [&] {
            return InState<GoToCashDesk>(shopper) || InState<CheckoutProductsState>(shopper) ||
                   InState<GetOutFromMarketState>(shopper);
        },
        15));
    EXPECT_FALSE(InState<GetOutFromMarketState>(shopper)) << "it would walk out with the goods";
    // The single product may still be in the hand or already on the belt, so both places are added
    // up.
    EXPECT_EQ(HeldProducts(shopper) +
                  static_cast<int>(till->UnloadPlace->Owner().GetAllInChildren<ContainerProduct>(true).size()),
              1);
}

TEST_F(Customers, AShopperWithNothingWhoFindsTheShelvesEmptyLeaves) {
    Stock(0, ProductType::Apple, 1);
    Customer& shopper = Spawn();
    // The list was drawn while the apple was still there. Clearing the shelf afterwards leaves a
    // wish that cannot be met, unlike a spawn among empty shelves, which gives an empty list.
    unit->Shelves()[0]->Clear();
    ASSERT_TRUE(RunUntil([&] { return InState<GetOutFromMarketState>(shopper); }, 15));
    EXPECT_EQ(HeldProducts(shopper), 0);
    EXPECT_TRUE(till->IsQueueEmpty());
}

TEST_F(Customers, TheQueueKeepsItsOrderAndMovesUpWhenTheFrontPays) {
    Stock(0, ProductType::Apple, 4);
    Customer& first = Spawn();
    // The second shopper is spawned only once the first is at the till, which fixes their order in
    // the queue.
    ASSERT_TRUE(RunUntil([&] { return InState<CheckoutProductsState>(first); }, 30));
    Customer& second = Spawn();
    ASSERT_TRUE(RunUntil([&] { return InState<StayInQueueState>(second); }, 30));
    // Longer than the second within which a waiting shopper looks again, so it has had its chance
    // to move up and must still be waiting.
    StepSeconds(1.5f);
    Customer* before = nullptr;
    EXPECT_EQ(till->FirstQueCustomer(), &first);
    EXPECT_EQ(till->LastQueCustomer(), &second);
    ASSERT_TRUE(till->TryGetCustomerBeforeCustomer(second, before));
    EXPECT_EQ(before, &first);
    EXPECT_TRUE(InState<StayInQueueState>(second)) << "it waits behind the shopper at the till";
    // The waiting place lies 0.5 m behind the shopper in front, along -z: with the front at z 0
    // that is z -0.5.
    EXPECT_NEAR(second.Agent()->Destination().z, first.GetTransform().Position().z - 0.5f, 0.01f);

    // The payment is not tapped here; the paid event alone lets the front shopper go.
    till->AllProductsCheckedOut();
    till->OnProductsPayed.Invoke();
    ASSERT_TRUE(InState<GetOutFromMarketState>(first));
    EXPECT_TRUE(RunUntil([&] { return InState<GoToCashDesk>(second) || InState<CheckoutProductsState>(second); }, 1.5f))
        << "it looks again within a second";
    EXPECT_TRUE(RunUntil([&] { return InState<CheckoutProductsState>(second); }, 10));
    EXPECT_EQ(till->FirstQueCustomer(), &second);
}

TEST_F(Customers, AShopperAlreadyAtTheTillStillJoinsTheQueue) {
    Stock(0, ProductType::Apple, 4);
    Customer& shopper = Spawn();
    ASSERT_TRUE(RunUntil([&] { return HeldProducts(shopper) > 0; }, 25));
    // Put at the customer place, out of the queue, before it sets out for the till.
    till->RemoveFromQueue(shopper);
    ASSERT_TRUE(till->IsQueueEmpty());
    // The warp leaves no way to walk, so the state entered below cannot count on an arrival still
    // to come.
    shopper.Agent()->Warp(till->CustomerPos());
    Step();
    // Joining the queue and arriving have to happen within this one call, as no frame is stepped
    // before the checks.
    shopper.AIStateMachine()->Enter<GoToCashDesk>();
    EXPECT_TRUE(InState<CheckoutProductsState>(shopper));
    EXPECT_EQ(till->FirstQueCustomer(), &shopper);
}

TEST_F(Customers, ACustomerGoesBackToItsPoolEmptyHanded) {
    Stock(0, ProductType::Apple, 4);
    Customer& shopper = Spawn();
    ASSERT_TRUE(RunUntil([&] { return HeldProducts(shopper) > 0; }, 25));
    // These references are kept to learn later whether the goods themselves are gone; an empty
    // hand alone would not show that.
    const auto held = shopper.RightHand()->Owner().GetAllInChildren<ContainerProduct>(true);
    // The level ends with the shopper still holding its goods.
    pools->GetPool(typeid(shopper)).ClearPool();
    // The pool switches the shopper off but keeps it, so the reference is still good to use.
    EXPECT_FALSE(shopper.Owner().ActiveSelf());
    EXPECT_EQ(HeldProducts(shopper), 0);
    Step();
    for (const auto& item : held)
        EXPECT_FALSE(item) << "the goods do not wait in the pool";
    // Goods lost this way do not return to the shelf: one taken apple leaves 4 - 1 = 3.
    EXPECT_EQ(unit->Shelves()[0]->ItemsCount(), 4 - static_cast<int>(held.size()));
}

TEST_F(Customers, EachEmotionIsRelayedOnceHoweverOftenACustomerIsReused) {
    int relayed = 0;
    GameEvents::OnCustomerEmotion.SubscribeFull(this, 1, [&](Customer&, ProductType, EmotionStatus) { ++relayed; });
    // The second round gets the shopper that ClearPool put back. A handler added on every use
    // without removing the old one would then relay twice and bring the count to 3 instead of 2.
    for (int use = 0; use < 2; ++use) {
        Customer& shopper = Spawn();
        shopper.EmotionMarker()->SetProduct(ProductType::Apple, EmotionStatus::BadPrice);
        EXPECT_EQ(relayed, use + 1);
        // typeid on the reference gives the object's dynamic type, which is the key its pool is
        // looked up by.
        pools->GetPool(typeid(shopper)).ClearPool();
        Step();
    }
    GameEvents::OnCustomerEmotion.UnsubscribeFull(this, 1);
}

TEST_F(Customers, TheWalkableMeshKeepsOneSurfaceALevelAndMakesAFreshOneAfterTheLevelEnds) {
    const auto surfaces = [this] {
        // The rig's objects live in the default scene.
        std::vector<engine::Ref<engine::NavMeshSurface>> found;
        // The search goes through the scene and does not ask the service, so a surface the service
        // had lost track of would still be counted.
        app.Scenes().ActiveOrDefault().FindComponents<engine::NavMeshSurface>(found, true);
        for (const auto& surface : found)
            EXPECT_EQ(surface->Owner().Name(), NavigationService::SURFACE_OBJECT_NAME);
        return found.size();
    };
    // The customer system baked on its first frame; a second bake uses the same surface.
    engine::NavMeshSurface* first = navigationService->Surface();
    ASSERT_NE(first, nullptr);
    int baked = 0;
    // Subscribed after the bake in the rig's constructor, so only the bake below raises the count.
    navigationService->OnBaked.Add({this, 1, [&] { ++baked; }});
    navigationService->Bake();
    EXPECT_EQ(baked, 1);
    EXPECT_EQ(navigationService->Surface(), first);
    EXPECT_EQ(surfaces(), 1u);

    ServicesEvents::OnDeInit.Invoke();
    // The frame gives the removal time to take effect before the scene is searched.
    Step();
    EXPECT_EQ(navigationService->Surface(), nullptr);
    EXPECT_EQ(surfaces(), 0u);
    ServicesEvents::OnDeInit.Invoke(); // nothing left to remove
    Step();

    navigationService->Bake();
    ASSERT_NE(navigationService->Surface(), nullptr);
    EXPECT_EQ(surfaces(), 1u);
    // The shelf is filled and the shopper spawned only after the new bake, so the whole walk
    // depends on the fresh surface.
    Stock(0, ProductType::Apple, 4);
    Customer& shopper = customers->SpawnMarketCustomer(*Drovi::Configs::Configs::Get<CustomersConfig>());
    EXPECT_TRUE(RunUntil([&] { return HeldProducts(shopper) > 0; }, 25)) << "shoppers walk on the new mesh";
}

TEST_F(Customers, PassersByWalkTheStreetAndAreNeverMoreThanSix) {
    // The store stays closed and the clock is not started; passers-by come regardless.
    StepSeconds(80);
    ASSERT_EQ(customers->PasserBy().size(), 6u);
    // The running number and the list agree at six, so no walker was dropped and replaced by a new
    // one along the way.
    EXPECT_EQ(customers->IDPasserBy(), 6);
    for (const auto& walker : customers->PasserBy()) {
        EXPECT_NEAR(walker->GetTransform().Position().z, -6, 0.4f) << walker->Owner().Name();
        EXPECT_EQ(walker->Bag()->Owner().ActiveSelf(), false);
    }
}

TEST_F(Customers, ASelfSteeringWalkerArrivesOnceAndAFollowerSetsOutAgainWhenItsTargetGetsAway) {
    SceneObject& target = SceneObject::Create("target");
    target.GetTransform().SetPosition({3, 0, -5});
    SceneObject& body = SceneObject::Create("walker");
    body.GetTransform().SetPosition({-3, 0, -5});
    body.GetTransform().SetEulerAngles({0, 180, 0}); // facing away: it turns before it walks
    auto& walker = body.Add<NavigationAgentBase>();
    int arrived = 0;
    walker.OnGotPosition.Add({this, 1, [&] { ++arrived; }});
    ASSERT_TRUE(walker.GoTo(target, true, true));
    ASSERT_TRUE(RunUntil([&] { return arrived == 1; }, 10));
    // Measures on the ground plane only, so a difference in height does not count as distance.
    const auto apart = [&] {
        const Vec3 gap = target.GetTransform().Position() - body.GetTransform().Position();
        return glm::length(Vec3(gap.x, 0, gap.z));
    };
    EXPECT_LT(apart(), 1.2f); // the stop distance, measured from a start a walker's offset ahead
    EXPECT_FALSE(walker.IsMoving);
    // The walker stands within reach of a still target for a full second, in which a repeated
    // report would raise the count.
    StepSeconds(1);
    EXPECT_EQ(arrived, 1) << "arrival is reported once";

    // The walker stands within 1.2 of x 3, so the new place at x -2 is at least 3.8 away and well
    // outside the stop distance.
    target.GetTransform().SetPosition({-2, 0, -5});
    ASSERT_TRUE(RunUntil([&] { return arrived == 2; }, 10)) << "the follower goes after its target";
    EXPECT_LT(apart(), 1.2f);

    // Lifted off the walking surface on its way, the follower can plan no path any more: it stops
    // rather than walking on along the old one.
    target.GetTransform().SetPosition({3, 0, -5});
    // It has to be under way before it is lifted, otherwise the last check would pass on a walker
    // that never set out.
    ASSERT_TRUE(RunUntil([&] { return walker.IsMoving; }, 2));
    body.GetTransform().SetPosition(body.GetTransform().Position() + Vec3(0, 5, 0));
    Step();
    EXPECT_FALSE(walker.IsMoving);
}

TEST_F(Customers, ANotFoundBubbleWaitsItsSharedTimeAndNeverShowsForAProductStillOnAShelf) {
    Stock(0, ProductType::Apple, 4);
    int relayed = 0;
    GameEvents::OnCustomerEmotion.SubscribeFull(this, 1, [&](Customer&, ProductType, EmotionStatus) { ++relayed; });
    EmotionMarker& first = *Spawn().EmotionMarker();
    EmotionMarker& second = *Spawn().EmotionMarker();

    first.SetProduct(ProductType::Apple, EmotionStatus::NotFind);
    EXPECT_FALSE(first.Shown()) << "apples are on the shelf";
    // A bubble that is held back must not start the shared wait, or the banana bubble below would
    // be blocked by it.
    EXPECT_EQ(EmotionMarker::notFindDelayTime, 0);

    first.SetProduct(ProductType::Banana, EmotionStatus::NotFind);
    second.SetProduct(ProductType::Banana, EmotionStatus::NotFind); // the same frame
    EXPECT_TRUE(first.Shown());
    EXPECT_FALSE(second.Shown()) << "the wait is shared by every shopper";
    EXPECT_EQ(relayed, 1);
    // The first bubble sets the wait to 30 and the second request takes one frame's time off it,
    // hence a value just under 30.
    EXPECT_LT(EmotionMarker::notFindDelayTime, 30);
    EXPECT_GT(EmotionMarker::notFindDelayTime, 29.9f);

    // No marker asks during these 3.2 seconds, so the wait stays where it was; a timer that ran on
    // its own would stand near 26.8.
    StepSeconds(3.2f);
    EXPECT_FALSE(first.Shown()) << "a bubble stays for its duration";
    EXPECT_GT(EmotionMarker::notFindDelayTime, 29.9f) << "the wait runs down only while asked";
    GameEvents::OnCustomerEmotion.UnsubscribeFull(this, 1);
}

} // namespace

namespace {

TEST_F(Customers, AUnitsCustomerPointIsDrawnAfreshInsideItsCustomerArea) {
    const engine::Aabb area = unit->DestinationArea()->WorldBounds();
    // The bounds start inverted, so the first point drawn sets both of them.
    Vec3 low(1e9f), high(-1e9f);
    // With evenly spread draws, 400 points make a span below nine tenths of the area practically
    // impossible, so the random test is stable.
    for (int i = 0; i < 400; ++i) {
        const Vec3 p = unit->CustomerPoint();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(p[axis], area.Center()[axis] - area.Extents()[axis] - 1e-4f);
            EXPECT_LE(p[axis], area.Center()[axis] + area.Extents()[axis] + 1e-4f);
        }
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Spread over the whole area on the floor: every read draws a new point.
    EXPECT_GT(high.x - low.x, 0.9f * 2 * area.Extents().x);
    // Extents are half sizes, hence the factor 2: on an area of 1.0 by 0.6 the points must spread
    // over more than 0.9 and 0.54. Height is left out, as the points lie on the floor.
    EXPECT_GT(high.z - low.z, 0.9f * 2 * area.Extents().z);
}

TEST_F(Customers, ATestersPressSendsTheDebugWalkerToThePointItShows) {
    // The rig sets up no input service, so the test brings its own.
    SceneObject::Create("input").Add<InputService>();
    SceneObject& eye = SceneObject::Create("eye");
    // Nothing hands the camera to the walker, so the tag is what marks it as the main one.
    eye.SetTag("MainCamera");
    eye.Add<engine::Camera>();
    eye.GetTransform().SetPosition({1, 9, -1});
    eye.GetTransform().SetEulerAngles({90, 0, 0}); // straight down onto the floor
    SceneObject& body = SceneObject::Create("walker");
    body.GetTransform().SetPosition({-4, 0, -4});
    auto& agent = body.Add<engine::NavMeshAgent>();
    body.Add<DebugCustomer>()._navmeshAgent = agent;
    // Gives the new components their first frames before the press arrives.
    Step(2);
    Tap({540, 1170}); // the middle of the screen
    // The camera looks straight down from x 1, z -1, so the ray through the middle of the screen
    // meets the floor right below it, at (1, 0, -1).
    EXPECT_NEAR(agent.Destination().x, 1, 0.05f);
    EXPECT_NEAR(agent.Destination().z, -1, 0.05f);
    ASSERT_TRUE(
        RunUntil([&] { return glm::distance(body.GetTransform().Position(), engine::Vec3(1, 0, -1)) < 0.6f; }, 10));
}

} // namespace
