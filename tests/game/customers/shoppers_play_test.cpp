#include "content/play/play_rig.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/customers/ai/checkout_products_state.h"
#include "game/customers/ai/choose_product_state.h"
#include "game/customers/ai/customer_ai_state_machine.h"
#include "game/customers/ai/get_out_from_market_state.h"
#include "game/customers/ai/go_to_cash_desk.h"
#include "game/customers/ai/go_to_product_point_state.h"
#include "game/customers/ai/go_to_store_state.h"
#include "game/customers/ai/pay_for_products_state.h"
#include "game/customers/ai/stay_in_queue_state.h"
#include "game/customers/customer.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/customer_plan.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/economy/economics_system.h"
#include "game/floor/item_storage.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/mini_games_selector.h"
#include "game/till/products_on_belt.h"
#include "game/till/terminal.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

using play_testing::PlayRig;
using SystemLocator::SystemsScope;
using namespace Core::CustomersSystem::AI;

namespace {

/// Shoppers in the real shop for several hours of a day, on stocked fruit and pantry units, with
/// a chiller bought at midday and a cashier who serves every shopper at the till as the player
/// would: the belt tapped product by product, the payment taken, the change counted out or the
/// amount typed.
class ShoppersPlay : public PlayRig {
protected:
    static constexpr float SAMPLE = 0.5f;   ///< Seconds between looks at the shoppers.
    static constexpr float STUCK_AFTER = 8; ///< Seconds a walking shopper may stand still.
    static constexpr float MOVED = 0.1f;    ///< Metres that count as a move.
    static constexpr float SETTLED_AFTER = 2;
    static constexpr float INSIDE = 0.05f; ///< Metres inside a unit's body that count as walking through it.  ///<
                                           ///< Seconds a queued shopper stands before it is measured.

    /// Day 3 at 9:00 with the store open, the player at level 5 (apples to milk on the lists), the
    /// first fruit stand and pantry unit in the shop and every tutorial done.
    void SaveGame() {
        engine::Preferences prefs(files);
        prefs.SetInt(Drovi::Storages::Storages::DATA_VERSION_KEY, Drovi::Storages::Storages::DATA_VERSION);
        prefs.SetInt(EconomicsSystem::PRICE_DATA_VERSION_KEY, EconomicsSystem::PRICE_DATA_VERSION);
        prefs.Save();
        GameStorage saved;
        GameStorage::GameStorageData& d = saved.Data;
        d.IsInitialLaunch = false;
        d.Level = d.LastStartedLevel = 3;
        d.PlayerLevel = 5;
        d.CurrentExp = 28;
        d.IsStoreOpen = d.IsTimeStarted = true;
        d.LevelClockTime = 9 * 3600;
        d.CompletedTutorialsIndexes = {0, 1, 2, 3, 4};
        d.ProductPointsStates = {GameStorage::ProductStorageData(ShelfType::Fruits, {{}, {}, {}}),
                                 GameStorage::ProductStorageData(ShelfType::Staple, {{}, {}, {}})};
        files->WriteText("GameStorage.json", saved.ToJson());
    }

    static CustomerSystem& Customers() { return *SystemsScope::Get<CustomerSystem>(); }
    static ProductPoints& Units() { return *SystemsScope::Get<ProductPoints>(); }
    static CashDeskSystem& Desk() { return *SystemsScope::Get<CashDeskSystem>(); }
    static CheckoutController& Till() { return *Desk().CheckoutController(); }

    /// Fills every shelf of a unit with the products it was stocked with, one box to a shelf.
    static void Restock(ItemStorage& unit, const std::vector<ProductType>& products) {
        const auto* catalogue = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
        for (std::size_t i = 0; i < products.size() && i < unit.Shelves().size(); ++i) {
            const ProductType type = products[i];
            unit.Shelves()[i]->ApplyData({type, catalogue->GetProduct(type).productsCapacity});
        }
    }

    template <class T> [[nodiscard]] static bool InState(const Customer& c) {
        const auto* machine = dynamic_cast<const CustomerAIStateMachine*>(c.AIStateMachine());
        return machine && machine->ActiveState() == machine->Get<T>();
    }
    [[nodiscard]] static bool Walking(const Customer& c) {
        return InState<GoToStoreState>(c) || InState<GoToProductPointState>(c) || InState<GoToCashDesk>(c) ||
               InState<GetOutFromMarketState>(c);
    }
    [[nodiscard]] static const void* ActiveState(const Customer& c) {
        const auto* machine = dynamic_cast<const CustomerAIStateMachine*>(c.AIStateMachine());
        return machine ? machine->ActiveState() : nullptr;
    }
    [[nodiscard]] static std::string StateName(const Customer& c) {
        const auto* machine = dynamic_cast<const CustomerAIStateMachine*>(c.AIStateMachine());
        return machine && machine->ActiveState() ? typeid(*machine->ActiveState()).name() : "none";
    }
    /// Every shopper on its way in, in the shop or on its way out.
    [[nodiscard]] static std::vector<engine::Ref<Customer>> Shoppers() {
        return Customers()._customersContainer->GetAllInChildren<Customer>(false);
    }

    /// The cashier: one step of serving whoever stands at the till.
    void Serve() {
        Customer* front = Till().FirstQueCustomer();
        if (!front) return;
        ProductsOnBelt& belt = *Desk().Belt();
        if (InState<CheckoutProductsState>(*front)) {
            if (!belt.IsEmpty() && belt.ProductsInFlight() == 0) belt.TapInteract();
            return;
        }
        if (!InState<PayForProductsState>(*front)) return;
        CustomerPaymentInHand* payment = front->CustomerPaymentInHand();
        if (payment && payment->Owner().ActiveSelf()) {
            payment->TapInteract();
            return;
        }
        CashRegister& cashRegister = *Desk().MiniGamesSelector()->Register();
        Terminal& terminal = *Desk().MiniGamesSelector()->GetTerminal();
        if (cashRegister.AcceptsCash()) {
            GiveChange(cashRegister);
        } else if (terminal.AcceptsInput()) {
            for (char c : terminal._neededValue->GetText())
                terminal.ButtonClicked(c == ',' ? Terminal::COMMA : c - '0');
            terminal.ButtonClicked(Terminal::CONFIRM);
            ++payments;
        }
    }
    /// Counts the change due out of the drawer, largest cash first, and confirms it.
    void GiveChange(CashRegister& cashRegister) {
        std::map<int, const CashButton*, std::greater<>> cash; // by cents
        const CashButton* confirm = nullptr;
        for (const auto& button : cashRegister.Owner().GetAllInChildren<CashButton>(true)) {
            if (static_cast<int>(button->Nomianal()) == 100) confirm = button.Get();
            if (button->Nomianal() > 0 && button->Nomianal() < 100)
                cash[static_cast<int>(std::lround(button->Nomianal() * 100))] = button.Get();
        }
        ASSERT_NE(confirm, nullptr);
        int due = static_cast<int>(std::lround(cashRegister.Change() * 100));
        for (const auto& [cents, button] : cash) {
            for (; due >= cents; due -= cents)
                cashRegister.ButtonClicked(*button);
        }
        ASSERT_EQ(due, 0) << "the drawer holds a cent";
        cashRegister.ButtonClicked(*confirm);
        ++payments;
    }

    /// One look at every shopper: where it stands, whether it has stood too long while walking,
    /// the place it keeps in the queue and the unit it browses.
    void Watch(float now) {
        for (const auto& shopper : Shoppers()) {
            const engine::Vec3 at = shopper->GetTransform().Position();
            const void* state = ActiveState(*shopper);
            auto [it, fresh] = still.try_emplace(shopper.Get(), Still{at, now, state});
            if (fresh || glm::distance(at, it->second.at) > MOVED || state != it->second.state) {
                it->second = {at, now, state};
            } else if (Walking(*shopper) && now - it->second.since > STUCK_AFTER) {
                ADD_FAILURE() << shopper->Owner().Name() << " stuck in " << StateName(*shopper) << " at " << at.x
                              << ", " << at.z;
                it->second = {at, now, state};
            }
            CheckOutsideUnits(*shopper);
            CheckFacing(*shopper);
            if (InState<ChooseProductState>(*shopper))
                visited.insert(shopper->CustomerPlan()->DestinationStorage.Get());
            if (InState<StayInQueueState>(*shopper)) CheckQueuePlace(*shopper, now);
        }
    }
    /// A shopper walks round the units, those bought today too: it never stands inside one's body.
    void CheckOutsideUnits(const Customer& shopper) {
        const engine::Vec3 at = shopper.GetTransform().Position();
        for (const auto& unit : Units().GetItemStorages(true)) {
            const engine::Transform* body = unit->GetTransform().Find("Model");
            const engine::Ref<engine::BoxCollider> solid = body ? body->Owner().Get<engine::BoxCollider>() : nullptr;
            if (!solid) continue;
            const engine::Vec3 local = body->InverseTransformPoint(at) - solid->Center();
            const engine::Vec3 half = solid->Size() * 0.5f - engine::Vec3(INSIDE);
            if (std::abs(local.x) < half.x && std::abs(local.z) < half.z && throughUnits++ == 0)
                firstThrough = shopper.Owner().Name() + " walks through " + unit->Owner().Name();
        }
    }
    /// A walking shopper looks where it goes: its model's front (the body's -z) points along its
    /// steps, give or take a turn in progress.
    void CheckFacing(const Customer& shopper) {
        const engine::Vec3 velocity = shopper.Agent()->Velocity();
        const engine::Transform* body = shopper.GetTransform().Find("Body");
        if (!body || glm::length(velocity) < 0.5f) return;
        ++walkingLooks;
        if (glm::dot(-body->Forward(), glm::normalize(velocity)) < 0 && backwards++ == 0)
            firstBackwards = shopper.Owner().Name() + " walks backwards";
    }
    void CheckQueuePlace(Customer& shopper, float now) {
        Customer* ahead = nullptr;
        if (!Till().TryGetCustomerBeforeCustomer(shopper, ahead) || !ahead) return;
        const auto settled = [&](const Customer& c) {
            const auto it = still.find(&c);
            return it != still.end() && now - it->second.since >= SETTLED_AFTER;
        };
        if (!settled(shopper) || !settled(*ahead)) return;
        ++queueLooks;
        const engine::Vec3 me = shopper.GetTransform().Position();
        const engine::Vec3 front = ahead->GetTransform().Position();
        const float gap = glm::distance(engine::Vec2(me.x, me.z), engine::Vec2(front.x, front.z));
        minGap = std::min(minGap, gap);
        maxGap = std::max(maxGap, gap);
        EXPECT_LT(me.z, front.z) << shopper.Owner().Name() << " is not behind " << ahead->Owner().Name();
    }

    /// Where a shopper last moved, since when it has stood there, and in which state.
    struct Still {
        engine::Vec3 at;
        float since;
        const void* state;
    };
    std::map<const Customer*, Still> still;
    std::set<const ItemStorage*> visited;
    int payments = 0;
    int throughUnits = 0; ///< Looks that found a shopper inside a unit.
    int walkingLooks = 0;
    int backwards = 0; ///< Looks that found a shopper walking with its back ahead.
    std::string firstBackwards;
    std::string firstThrough;
    int queueLooks = 0;
    float minGap = 1e9f;
    float maxGap = 0;
};

TEST_F(ShoppersPlay, ShoppersVisitEveryUnitQueueInOrderAndNeverStick) {
    SaveGame();
    StartInTheShop();
    ItemStorage& fruits = *Units().GetItemStorages(true).at(0);
    ItemStorage& pantry = *Units().GetItemStorages(true).at(1);
    const std::vector<ProductType> fruitStock{ProductType::Apple, ProductType::Banana, ProductType::Banana};
    const std::vector<ProductType> pantryStock{ProductType::Cereal, ProductType::Bread, ProductType::Pasta};
    const std::vector<ProductType> greensStock(3, ProductType::Broccoli);
    const std::vector<ProductType> chillerStock(3, ProductType::Milk);
    engine::Ref<ItemStorage> greens, chiller;

    float now = 0;
    float nextLook = 0;
    const float minutes = 6;
    // Lists are drawn at random: past the six minutes the day goes on, up to as long again, until
    // some shopper has been to every unit.
    const auto everyUnitVisited = [&] {
        return visited.contains(&fruits) && visited.contains(&pantry) && greens && visited.contains(greens.Get()) &&
               chiller && visited.contains(chiller.Get());
    };
    for (int frame = 0; now < minutes * 60 || (now < 2 * minutes * 60 && !everyUnitVisited()); ++frame, now += kFrame) {
        if (frame % 1800 == 0) { // every half minute
            Restock(fruits, fruitStock);
            Restock(pantry, pantryStock);
            if (greens) Restock(*greens, greensStock);
            if (chiller) Restock(*chiller, chillerStock);
        }
        if (!chiller && now >= 120) {
            // Bought during the day: they open in the shop, in the way of those walking to the
            // till, and are stocked at once.
            Units().Unlock(ShelfType::Fruits, greens, false, true);
            Units().Unlock(ShelfType::Freezer, chiller, false, true);
            ASSERT_TRUE(greens && chiller);
            Restock(*greens, greensStock);
            Restock(*chiller, chillerStock);
        }
        // The cashier serves for a minute and a half, then leaves the till for as long.
        if (frame % 18 == 0 && std::fmod(now, 180.0f) < 90) Serve();
        if (now >= nextLook) {
            Watch(now);
            nextLook += SAMPLE;
        }
        Step();
    }
    EXPECT_GE(payments, 8);
    EXPECT_EQ(throughUnits, 0) << firstThrough;
    EXPECT_GT(walkingLooks, 100);
    EXPECT_EQ(backwards, 0) << firstBackwards;
    for (const ItemStorage* unit : std::vector<const ItemStorage*>{&fruits, &pantry, greens.Get(), chiller.Get()})
        EXPECT_TRUE(visited.contains(unit)) << unit->Owner().Name() << " was never visited";
    EXPECT_GT(queueLooks, 0) << "no queue formed";
    EXPECT_GT(minGap, 0.35f) << "queued shoppers stand in each other";
    EXPECT_LT(maxGap, 1.0f) << "a queued shopper stands apart from the one ahead";

    // Closed: everyone inside finishes and leaves.
    SystemsScope::Get<WorkingDaySystem>()->Close();
    for (int frame = 0; frame < 60 * 150 && !Shoppers().empty(); ++frame, now += kFrame) {
        if (frame % 18 == 0) Serve();
        if (frame % 30 == 0) Watch(now);
        Step();
    }
    EXPECT_TRUE(Shoppers().empty()) << Shoppers().size() << " shoppers are still in the shop";
}

} // namespace
