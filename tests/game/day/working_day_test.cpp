#include "content/play/play_rig.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/customers/customer_system.h"
#include "game/day/working_day_system.h"
#include "game/economy/economics_system.h"
#include "game/framework/configs/config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/events/game_events.h"
#include "game/framework/services/clock_service.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/systems_scope.h"
#include "game/framework/storage/storages.h"
#include "game/screens/day_end_ui.h"
#include "game/screens/game_ui.h"
#include "game/screens/ui_controller.h"

#include <nlohmann/json.hpp>

#include <functional>

using play_testing::PlayRig;
using SystemLocator::SystemsScope;

namespace {

/// The working day of the real game, from a saved day 3 whose tutorials are all done, so that
/// shoppers come whenever the store is open.
class WorkingDay : public PlayRig {
protected:
    static constexpr int OPENING = 8 * 3600;

    ~WorkingDay() override { GameEvents::OnDayEnded.Unsubscribe(this, 1); }

    /// Starts the game on the saved files and counts the days it ends (a start clears the
    /// events' subscribers).
    void Start() {
        StartInTheShop();
        daysEnded = 0;
        GameEvents::OnDayEnded.Subscribe(this, 1, [this] { ++daysEnded; });
    }

    /// Writes the saved game that the next start reads.
    void SaveGame(const std::function<void(GameStorage::GameStorageData&)>& change) {
        engine::Preferences prefs(files);
        prefs.SetInt(Drovi::Storages::Storages::DATA_VERSION_KEY, Drovi::Storages::Storages::DATA_VERSION);
        prefs.SetInt(EconomicsSystem::PRICE_DATA_VERSION_KEY, EconomicsSystem::PRICE_DATA_VERSION);
        prefs.Save();
        GameStorage saved;
        saved.Data.IsInitialLaunch = false;
        saved.Data.Level = 3;
        saved.Data.LastStartedLevel = 3;
        saved.Data.CompletedTutorialsIndexes = {0, 1, 2, 3, 4};
        saved.Data.ProductPointsStates = {GameStorage::ProductStorageData(ShelfType::Fruits, {{}, {}, {}})};
        change(saved.Data);
        files->WriteText("GameStorage.json", saved.ToJson());
    }

    static WorkingDaySystem& Day() { return *SystemsScope::Get<WorkingDaySystem>(); }
    static CustomerSystem& Customers() { return *SystemsScope::Get<CustomerSystem>(); }
    static IClockService& Clock() { return *ClockService::Instance; }
    static int ClockSeconds() {
        return IClockService::ConvertToSeconds(Clock().Hours(), Clock().Minutes(), Clock().Seconds());
    }
    static DayEndUI& Summary() { return UIController::Instance->Get<DayEndUI>(); }
    static GameUI& Hud() { return UIController::Instance->Get<GameUI>(); }
    static bool EndDayButtonShown() { return Hud().EndDayButton->Owner().ActiveSelf(); }
    static GameStorage::GameStorageData& Saved() { return Drovi::Storages::Storages::Get<GameStorage>().Data; }
    /// The saved file as the disk holds it.
    [[nodiscard]] nlohmann::json SavedFile() const {
        return nlohmann::json::parse(*files->ReadText("GameStorage.json"));
    }

    void PressF() {
        game.Modules().input.KeyDown(engine::Key::F);
        Step();
        game.Modules().input.KeyUp(engine::Key::F);
        Step();
    }

    int daysEnded = 0;
};

TEST_F(WorkingDay, ADayEndsOnceAtTheClosingHourWithItsSummaryKept) {
    const struct {
        bool manual;
        int spawned, paid;
        const char* customers;
        const char* joy;
    } cases[] = {{false, 8, 1, "8", "12%"}, {true, 6, 4, "6", "67%"}, {false, 0, 0, "0", "0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joy);
        files = std::make_shared<testing_support::MemoryFiles>();
        // Late in a day whose store was closed by the sign: the clock runs on, no shopper comes.
        SaveGame([&](GameStorage::GameStorageData& d) {
            d.IsTimeStarted = true;
            d.LevelClockTime = 17 * 3600 + 50 * 60;
            d.CustomersAmount = c.spawned;
            d.PayedCustomers = c.paid;
            d.EarnedForDay = 12.5f;
            d.LastCustomersCount = 7;
            d.LastEnjoyedCustomersPercent = 50;
        });
        Start();
        Drovi::Configs::Configs::Get<GameConfig>()->SetManualDayEnd(c.manual);
        ASSERT_TRUE(Clock().IsTimeStarted());
        EXPECT_FALSE(Day().IsStoreOpen());
        GameEvents::OnCustomerPayed.Invoke(3.25f); // the last shopper's payment
        EXPECT_FALSE(EndDayButtonShown());

        ASSERT_TRUE(RunUntil([] { return Day().IsWorkingDayEnded(); }, 12));
        EXPECT_FALSE(Clock().IsTimeStarted()) << "the clock stops at the closing hour";
        if (c.manual) {
            StepSeconds(3);
            EXPECT_FALSE(Summary().ActiveSelf()) << "the player ends the day";
            ASSERT_TRUE(EndDayButtonShown());
            ASSERT_TRUE(bot().TapUi(*Hud().EndDayButton));
        }
        ASSERT_TRUE(RunUntil([] { return Summary().ActiveSelf(); }, 3));
        StepSeconds(5);
        EXPECT_EQ(daysEnded, 1);
        EXPECT_EQ(Summary()._customersAmount->GetText(), c.customers);
        EXPECT_EQ(Summary()._joyLevel->GetText(), c.joy);
        EXPECT_EQ(Summary()._revenue->GetText(), "15.75");
        EXPECT_EQ(Summary()._dayEndText->GetText(), "End of day 3!");

        // The day's counts are cleared for the next day; the summary's figures are kept.
        const nlohmann::json file = SavedFile();
        EXPECT_EQ(file["CustomersAmount"], 0);
        EXPECT_EQ(file["PayedCustomers"], 0);
        EXPECT_EQ(file["EarnedForDay"], 0);
        EXPECT_EQ(file["IsStoreOpen"], false);
        EXPECT_EQ(file["IsTimeStarted"], false);
        EXPECT_EQ(file["LevelClockTime"], OPENING);
        EXPECT_EQ(file["LastCustomersCount"], c.spawned);
        game.Kill();
    }
}

TEST_F(WorkingDay, TheFKeyEndsTheDayAtOnceAndTheNextDayStartsClosedWithTheClockStopped) {
    SaveGame([](GameStorage::GameStorageData& d) {
        d.IsStoreOpen = true;
        d.IsTimeStarted = true;
        d.LevelClockTime = 10 * 3600;
    });
    Start();
    ASSERT_TRUE(Day().IsStoreOpen());
    ASSERT_TRUE(RunUntil([] { return Customers().CustomersCount() > 0; }, 20));

    PressF();
    ASSERT_TRUE(RunUntil([] { return Summary().ActiveSelf(); }, 1.5f)) << "with the store open and a shopper inside";
    StepSeconds(2);
    EXPECT_EQ(daysEnded, 1);
    EXPECT_FALSE(Day().IsStoreOpen());
    EXPECT_FALSE(Clock().IsTimeStarted());
    EXPECT_EQ(SavedFile()["IsStoreOpen"], false);
    EXPECT_EQ(SavedFile()["IsTimeStarted"], false);
    PressF();
    StepSeconds(2);
    EXPECT_EQ(daysEnded, 1) << "a day ends once";

    ASSERT_TRUE(bot().TapUi(*Summary()._nextLevelButton));
    ASSERT_TRUE(RunUntil([] { return !InTheShop(); }, 1));
    ASSERT_TRUE(RunUntil([] { return InTheShop(); }, 5));
    EXPECT_EQ(GameService::Instance->Level(), 4);
    StepSeconds(3);
    EXPECT_FALSE(Day().IsStoreOpen());
    EXPECT_FALSE(Clock().IsTimeStarted());
    EXPECT_EQ(ClockSeconds(), OPENING);
    EXPECT_EQ(Customers().IDCustomerCounter(), 0);
    // The day begins when the sign opens the store, at the opening time.
    Day().Open();
    StepSeconds(3);
    EXPECT_NEAR(ClockSeconds(), OPENING + 3 * 60, 60);
}

TEST_F(WorkingDay, ClosingTheGameBeforeItsDayIsReadBackKeepsTheOpenStoreAndTheRunningClock) {
    SaveGame([](GameStorage::GameStorageData& d) {
        d.IsStoreOpen = true;
        d.IsTimeStarted = true;
        d.LevelClockTime = 10 * 3600;
        d.EarnedForDay = 7.5f;
    });
    // The window closes while the level is still coming up: the day's system has begun and not yet
    // read the open store and the running clock back.
    game.SetFiles(files);
    game.Start(0);
    ASSERT_TRUE(RunUntil(
        [] {
            const WorkingDaySystem* day =
                SystemsScope::IsInitialied() ? SystemsScope::Get<WorkingDaySystem>() : nullptr;
            return day && engine::Hooks::Started(*day);
        },
        8));
    ASSERT_FALSE(Day().IsStoreOpen()) << "the day is read back a little later";
    Quit();
    EXPECT_EQ(SavedFile()["IsStoreOpen"], true);
    EXPECT_EQ(SavedFile()["IsTimeStarted"], true);
    EXPECT_EQ(SavedFile()["EarnedForDay"], 7.5f);

    Start();
    EXPECT_TRUE(Day().IsStoreOpen());
    EXPECT_TRUE(Clock().IsTimeStarted());
    EXPECT_EQ(Day().EarnedForDay(), 7.5f);
}

TEST_F(WorkingDay, ARestartInMidDayKeepsTheDayAndTheClockRunsOnceAndShoppersKeepComing) {
    // A day whose store was last saved closed, before its clock started.
    SaveGame([](GameStorage::GameStorageData& d) { d.LevelClockTime = 10 * 3600; });
    Start();
    ASSERT_FALSE(Day().IsStoreOpen());
    const auto shoppersKeepComing = [this] {
        ASSERT_TRUE(Day().IsStoreOpen());
        ASSERT_TRUE(Customers().IsSpawningShoppers());
        const int spawned = Customers().IDCustomerCounter();
        EXPECT_TRUE(RunUntil([&] { return Customers().IDCustomerCounter() > spawned; }, 30));
        const int before = ClockSeconds();
        StepSeconds(10);
        EXPECT_NEAR(ClockSeconds() - before, 10 * 60, 60) << "one game minute a second, as before";
    };
    // Opened, a shopper in and a payment taken since the last loss of focus.
    Day().Open();
    shoppersKeepComing();
    GameEvents::OnCustomerPayed.Invoke(4.5f);
    const int spawned = Customers().IDCustomerCounter();

    // The restart button reloads the level while the clock runs on in the services.
    GameService::Instance->Restart();
    ASSERT_TRUE(RunUntil([] { return !InTheShop(); }, 1));
    ASSERT_TRUE(RunUntil([] { return InTheShop(); }, 5));
    StepSeconds(1);
    EXPECT_EQ(Day().EarnedForDay(), 4.5f);
    EXPECT_GE(Customers().IDCustomerCounter(), spawned);
    EXPECT_EQ(SavedFile()["EarnedForDay"], 4.5f) << "on disk too, should the game be killed now";
    shoppersKeepComing();

    // A new start of the program, from what the loss of focus saved.
    Quit();
    Start();
    shoppersKeepComing();
    EXPECT_EQ(Day().EarnedForDay(), 4.5f);
}

} // namespace
