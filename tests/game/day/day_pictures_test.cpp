#include "content/scenes/game_start.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/customers/ai/checkout_products_state.h"
#include "game/customers/ai/customer_ai_state_machine.h"
#include "game/customers/ai/pay_for_products_state.h"
#include "game/customers/customer.h"
#include "game/customers/customer_payment_in_hand.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/economy/economics_system.h"
#include "game/floor/container_product.h"
#include "game/floor/item_storage.h"
#include "game/floor/product_points.h"
#include "game/floor/shelf.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/customers_config.h"
#include "game/framework/configs/products_config.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/engine_constants.h"
#include "game/framework/services/scene_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/player/player.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/level_up_ui.h"
#include "game/screens/ui_controller.h"
#include "game/till/cash_button.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/cash_desk_system.h"
#include "game/till/cash_register.h"
#include "game/till/checkout_controller.h"
#include "game/till/mini_games_selector.h"
#include "game/till/products_on_belt.h"
#include "game/till/terminal.h"
#include "game/till/terminal_button.h"
#include "support/bot.h"
#include "support/memory_files.h"
#include "support/rig.h"
#include "support/shop_pictures.h"
#include "support/till_touches.h"

#include <set>

using namespace engine;
using SystemLocator::SystemsScope;
using namespace Core::CustomersSystem::AI;

namespace {

constexpr float Reach = 3.2f; ///< Metres a tap reaches from the eye, as the level sets it.

/// An afternoon at the till of the real shop, played by touch at a phone's size and drawn: the
/// shoppers at the belt, a cash and a card payment, the level-up they bring, the dusk and the
/// day's summary.
class DayPictures : public testing_support::ShopPictures {
protected:
    void SetUp() override {
        SaveGame();
        // Drawn while the game starts: the screens draw their pictures once.
        ASSERT_NO_FATAL_FAILURE(StartTheShop(files));
        StepSeconds(2);
        graphics.SetDevice(nullptr);
        // Shoppers come one after another.
        auto* shoppers = Drovi::Configs::Configs::Get<CustomersConfig>();
        shoppers->MinSpawnCooldown = 2;
        shoppers->MaxSpawnCooldown = 4;
        desk = SystemsScope::Get<CashDeskSystem>();
        ASSERT_NE(desk, nullptr);
        ItemStorage& fruits = *SystemsScope::Get<ProductPoints>()->GetItemStorages(true).at(0);
        const auto* catalogue = Drovi::Configs::Configs::Get<Drovi::Configs::ProductsConfig>();
        const ProductType stock[] = {ProductType::Apple, ProductType::Banana, ProductType::Broccoli};
        for (std::size_t i = 0; i < fruits.Shelves().size(); ++i)
            fruits.Shelves()[i]->ApplyData({stock[i % 3], catalogue->GetProduct(stock[i % 3]).productsCapacity});
    }

    /// Day 3 in the afternoon with the store open and a level-up one shopper away.
    void SaveGame() {
        Preferences prefs(files);
        prefs.SetInt(Drovi::Storages::Storages::DATA_VERSION_KEY, Drovi::Storages::Storages::DATA_VERSION);
        prefs.SetInt(EconomicsSystem::PRICE_DATA_VERSION_KEY, EconomicsSystem::PRICE_DATA_VERSION);
        prefs.Save();
        GameStorage saved;
        GameStorage::GameStorageData& d = saved.Data;
        d.IsInitialLaunch = false;
        d.Level = d.LastStartedLevel = 3;
        d.PlayerLevel = 3;
        d.CurrentExp = 15;
        d.Coins = 120;
        d.IsStoreOpen = d.IsTimeStarted = true;
        d.LevelClockTime = 15 * 3600;
        d.CompletedTutorialsIndexes = {0, 1, 2, 3, 4};
        d.ProductPointsStates = {GameStorage::ProductStorageData(ShelfType::Fruits, {{}, {}, {}})};
        files->WriteText("GameStorage.json", saved.ToJson());
    }

    /// Draws two frames and keeps the last; the frames between pictures are not drawn, which
    /// keeps the afternoon short.
    void Shoot(const std::string& name) {
        graphics.SetDevice(gl);
        Step(2);
        Keep(name);
        graphics.SetDevice(nullptr);
    }
    template <class T> [[nodiscard]] static bool InState(const Customer& c) {
        const auto* machine = dynamic_cast<const CustomerAIStateMachine*>(c.AIStateMachine());
        return machine && machine->ActiveState() == machine->Get<T>();
    }
    [[nodiscard]] CheckoutController& Till() const { return *desk->CheckoutController(); }
    [[nodiscard]] Customer* Front() const { return Till().FirstQueCustomer(); }
    /// A world point on the screen and within a tap's reach of the eye.
    static void ExpectInViewAndReach(Vec3 at, const std::string& what) {
        const Camera* eye = Camera::Main();
        ASSERT_NE(eye, nullptr);
        const Vec3 s = eye->WorldToScreenPoint(at);
        EXPECT_TRUE(s.z > 0 && s.x > 10 && s.x < Width - 10 && s.y > 10 && s.y < Height - 10)
            << what << " at " << s.x << ", " << s.y;
        EXPECT_LT(glm::distance(at, eye->GetTransform().Position()), Reach) << what;
    }

    /// From the back of the shop round the counter's door end into the cashier's zone, then a
    /// tap on the counter that walks the player to the till point.
    void WalkToTheTill() {
        const Vec3 point = desk->_interactionTrigger->MovePoint()->Position();
        const Vec3 till = Till().GetTransform().Position();
        ASSERT_TRUE(bot.WalkTo({till.x - 2.2f, 0, point.z}, 0.4f));
        ASSERT_TRUE(bot.WalkTo(point + Vec3(-0.6f, 0, 0.3f), 0.3f));
        const Vec3 counter = till + Vec3(0, 0.9f, 0.25f);
        ASSERT_TRUE(bot.Face(counter));
        StepSeconds(0.3f);
        Shoot("day_zone.png");
        ASSERT_TRUE(bot.TapAt(counter));
        ASSERT_TRUE(RunUntil([&] { return glm::distance(bot.Position(), point) < 0.1f; }, 2));
        StepSeconds(0.5f);
        // A turn of a few pixels on the way is a tap too, and may have met the sign in the door.
        if (!SystemsScope::Get<WorkingDaySystem>()->IsStoreOpen()) SystemsScope::Get<WorkingDaySystem>()->Open();
    }

    /// Taps the belt's products off one by one, then takes the shopper's payment.
    void CheckOut(Customer& shopper, bool picture) {
        ProductsOnBelt& belt = *desk->Belt();
        ASSERT_TRUE(RunUntil([&] { return !belt.IsEmpty() && belt.ProductsInFlight() == 0; }, 10));
        StepSeconds(1.5f); // every product dropped
        for (int taps = 0; taps < 12 && !InState<PayForProductsState>(shopper); ++taps) {
            const auto products = belt.Owner().GetAllInChildren<ContainerProduct>(false);
            if (products.empty()) {
                StepSeconds(0.3f);
                continue;
            }
            // The first tap is made from the till point; it brings the view over the belt.
            const Vec3 at = products.front()->GetTransform().Position();
            ExpectInViewAndReach(at, "the belt's first product");
            ASSERT_TRUE(bot.TapAt(at));
            StepSeconds(0.45f);
            if (picture && taps == 0) Shoot("day_belt.png");
        }
        ASSERT_TRUE(RunUntil([&] { return InState<PayForProductsState>(shopper); }, 2));
        StepSeconds(0.6f);
        const Vec3 payment = shopper.CustomerPaymentInHand()->GetTransform().Position();
        ExpectInViewAndReach(payment, "the shopper's payment");
        ASSERT_TRUE(bot.TapAt(payment));
        StepSeconds(0.5f);
        EXPECT_TRUE(desk->MiniGamesSelector()->Register()->AcceptsCash() ||
                    desk->MiniGamesSelector()->GetTerminal()->AcceptsInput())
            << "a tap on what the shopper holds out starts the payment";
    }

    /// Counts the change out of the drawer by its buttons, largest cash first, then confirms.
    void GiveChange() {
        CashRegister& cashRegister = *desk->MiniGamesSelector()->Register();
        ASSERT_TRUE(testing_support::TapTheChange(bot, cashRegister));
        StepSeconds(0.6f);
        Shoot("day_cash.png");
        ASSERT_TRUE(bot.TapAt(testing_support::RegisterKeys(cashRegister).confirm));
    }
    /// Types the amount due on the terminal's keys, then confirms.
    void TypeAmount() {
        Terminal& terminal = *desk->MiniGamesSelector()->GetTerminal();
        ASSERT_TRUE(testing_support::TypeTheAmount(bot, terminal));
        StepSeconds(0.3f);
        Shoot("day_card.png");
        ASSERT_TRUE(bot.TapAt(testing_support::TerminalKeys(terminal).at(Terminal::CONFIRM)));
    }

    std::shared_ptr<testing_support::MemoryFiles> files = std::make_shared<testing_support::MemoryFiles>();
    testing_support::Bot bot{input, [this] { Step(); }, {Width, Height}};
    CashDeskSystem* desk = nullptr;
};

} // namespace

TEST_F(DayPictures, AnAfternoonAtTheTillByTouchThenDuskAndTheSummary) {
    Shoot("day_shop.png");
    WalkToTheTill();
    std::set<CustomerPayType> paid;
    bool levelUpShown = false;
    for (int served = 0; served < 6 && paid.size() < 2; ++served) {
        ASSERT_TRUE(RunUntil([&] { return Front() && InState<CheckoutProductsState>(*Front()); }, 120));
        Customer& shopper = *Front();
        const CustomerPayType pay = shopper.PayType();
        const float coins = Drovi::Storages::Storages::Get<GameStorage>().Data.Coins;
        CheckOut(shopper, served == 0);
        if (pay == CustomerPayType::Cash) {
            GiveChange();
        } else {
            TypeAmount();
        }
        StepSeconds(0.4f);
        if (!paid.contains(pay)) Shoot(pay == CustomerPayType::Cash ? "day_cash_done.png" : "day_card_done.png");
        paid.insert(pay);
        ASSERT_TRUE(RunUntil([&] { return Drovi::Storages::Storages::Get<GameStorage>().Data.Coins > coins; }, 4));
        StepSeconds(1.5f);
        auto& levelUp = UIController::Instance->Get<LevelUpUI>();
        if (levelUp.ActiveSelf()) {
            Shoot("day_level_up.png");
            levelUpShown = true;
            ASSERT_TRUE(bot.TapUi(*levelUp._okButton));
            StepSeconds(0.5f);
        }
    }
    EXPECT_EQ(paid.size(), 2u) << "a cash and a card payment";
    EXPECT_TRUE(levelUpShown);

    // The light towards the closing hour, with the shoppers still about.
    ClockService::Instance->SetTime(17, 55, 0);
    StepSeconds(1);
    Shoot("day_dusk.png");
    input.KeyDown(Key::F);
    Step();
    input.KeyUp(Key::F);
    ASSERT_TRUE(RunUntil([] { return UIController::Instance->Get<DayEndUI>().ActiveSelf(); }, 3));
    StepSeconds(1);
    Shoot("day_end.png");
}
