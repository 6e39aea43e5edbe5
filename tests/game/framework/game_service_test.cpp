/*
 * Runs the game, levels and version services in one scene and records the lifecycle events they
 * raise as strings. The fixture puts an in-memory file store and a fixed remote in place first; a
 * test then fills in the remote events, calls Start and steps frames until the level has begun.
 * From there it checks which event was picked to lead the level, what a victory raises and what
 * ends up in the stored record.
 */
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/game_service.h"
#include "game/framework/services/levels_service.h"
#include "game/framework/services/version_service.h"
#include "game/framework/storage/storages.h"
#include "game/publisher/remote_service.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"
#include "support/fixed_remote.h"
#include "support/memory_files.h"

using Drovi::Storages::Storages;

namespace {

EventData Event(EventData::EventType type, int level, std::string id) {
    EventData e(level);
    e.Type = type;
    e.Id = std::move(id);
    return e;
}

/// The game, levels and version services of a level scene started by itself (no bootstrap, no
/// screens), hearing the remote events above.
class LevelLife : public testing_support::EngineTest {
protected:
    // The preferences are built on the same file store, so a test can read back what was saved.
    // The subscriptions come before any service exists, so the log misses nothing that the
    // services raise.
    LevelLife() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
        Drovi::Remote::RemoteService::Instance = &remote;
        ServicesEvents::OnInit.Subscribe(this, 1, [this] { log.push_back("Init"); });
        ServicesEvents::OnStartGame.SubscribeFull(this, 2, [this](const EventData& e, bool initial) {
            log.push_back("StartGame " + e.Id + (initial ? " initial" : ""));
        });
        ServicesEvents::OnGameOver.Subscribe(this, 3, [this] { log.push_back("GameOver"); });
        ServicesEvents::OnVictory.Subscribe(this, 4, [this] { log.push_back("Victory"); });
        GameEvents::OnEndLevel.SubscribeFull(this, 5, [this](bool won) { log.push_back(won ? "End won" : "End"); });
    }
    // The events and the remote pointer are static and outlive the fixture, while the handlers
    // capture this and the pointer refers to a member. Each key used in the constructor therefore
    // needs its matching removal here, or a later test would call into a destroyed object.
    ~LevelLife() override {
        ServicesEvents::OnInit.Unsubscribe(this, 1);
        ServicesEvents::OnStartGame.UnsubscribeFull(this, 2);
        ServicesEvents::OnGameOver.Unsubscribe(this, 3);
        ServicesEvents::OnVictory.Unsubscribe(this, 4);
        GameEvents::OnEndLevel.UnsubscribeFull(this, 5);
        Drovi::Remote::RemoteService::Instance = nullptr;
        Storages::Reset();
    }

    // The level number is stored before the services are added, so they find it when they wire
    // themselves up. Remote events have to be set before this call too.
    void Start(int level) {
        Storages::Get<GameStorage>().Data.Level = level;
        auto& services = engine::SceneObject::Create("Services");
        services.Add<LevelsService>();
        services.Add<VersionService>();
        game = &services.Add<GameService>();
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    testing_support::FixedRemote remote = [] {
        testing_support::FixedRemote r;
        r.levels = {{0}};
        return r;
    }();
    GameService* game = nullptr;
    std::vector<std::string> log;
};

} // namespace

TEST_F(LevelLife, TheLastEventThatIsNoSkinLeadsTheLevelAndOnlyADefaultOneChecksTheVersion) {
    using Type = EventData::EventType;
    // For level 1 the candidates are "first" and "second": "other day" belongs to level 2, and
    // "coat" and "hat" are skins. The last candidate wins, hence "second", although a skin follows
    // it.
    remote.events.Data = {Event(Type::Skin, 1, "coat"), Event(Type::ExtraLevel, 1, "first"),
                          Event(Type::ExtraLevel, 2, "other day"), Event(Type::ExtraLevel, 1, "second"),
                          Event(Type::Skin, 1, "hat")};
    Start(1);
    Step(); // the first frame wires; one frame later the level initialises by itself
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Init"}));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Init", "StartGame second initial"}));
    EXPECT_EQ(game->MainLevelEvent().Type, Type::ExtraLevel);
    EXPECT_TRUE(Storages::Get<GameStorage>().Data.CurrentVersion.empty()) << "an extra level checks no version";

    game->Victory();
    // The game is already over, so this call adds nothing to the log.
    game->Victory();
    EXPECT_EQ(log, (std::vector<std::string>{"Init", "StartGame second initial", "GameOver", "Victory", "End won"}));
    EXPECT_TRUE(game->IsGameOver());
}

TEST_F(LevelLife, ALevelWithOnlySkinsGetsADefaultFreeEventAndStoresTheVersion) {
    remote.events.Data = {Event(EventData::EventType::Skin, 3, "coat")};
    Start(3);
    Step(4);
    // The skin for level 3 cannot lead, so a default event is made up with the current level, no
    // id and no price.
    const EventData& main = game->MainLevelEvent();
    EXPECT_EQ(main.Type, EventData::EventType::Default);
    EXPECT_EQ(main.Level, 3);
    EXPECT_EQ(main.PriceType, PriceType::Free);
    EXPECT_TRUE(main.Id.empty());
    EXPECT_EQ(Storages::Get<GameStorage>().Data.CurrentVersion, "1.0.0");
    // Looks at the saved file as well, because a version held only in memory would be lost at the
    // next launch.
    EXPECT_NE(files->ReadText("GameStorage.json")->find("\"CurrentVersion\":\"1.0.0\""), std::string::npos);
}
