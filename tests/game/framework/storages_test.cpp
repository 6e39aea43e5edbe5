/*
 * Checks how the saved record is loaded, cached, written and protected from loss. Most tests use
 * an in-memory file store whose failures and free space they set themselves; the last one uses a
 * real folder and a child process killed while writing. A load looks at the data version in the
 * preferences, which live in the same store, and then at the record's file. The record is cached
 * for the process, so the fixture resets it after each test.
 */
#include "game/framework/storage/storages.h"

#include "engine/scene/application.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"
#include "support/memory_files.h"

#include <csignal>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using Drovi::Storages::Storages;
namespace fs = std::filesystem;

namespace {

class SavedRecord : public testing_support::EngineTest {
protected:
    SavedRecord() {
        files = std::make_shared<testing_support::MemoryFiles>();
        app.SetDevice<engine::FileStore>(files);
        prefs = std::make_shared<engine::Preferences>(files);
        app.SetDevice<engine::Preferences>(prefs);
    }
    ~SavedRecord() override { Storages::Reset(); }
    std::shared_ptr<testing_support::MemoryFiles> files;
    std::shared_ptr<engine::Preferences> prefs;
};

} // namespace

TEST_F(SavedRecord, AFirstLaunchWritesNothingUntilTheFirstSave) {
    GameStorage& record = Storages::Get<GameStorage>();
    EXPECT_EQ(record.Data.Level, 1);
    EXPECT_FALSE(files->Exists("GameStorage.json"));
    // The load already stores the current version, although no record file has been written yet.
    EXPECT_EQ(prefs->GetInt("Storages_data_version"), 3);
    EXPECT_EQ(&Storages::Get<GameStorage>(), &record); // loaded once, the same object for the run
    record.Data.Coins = 7;
    EXPECT_TRUE(Storages::Save<GameStorage>());
    EXPECT_NE(files->ReadText("GameStorage.json")->find("\"Coins\":7"), std::string::npos);
}

TEST_F(SavedRecord, AnOtherDataVersionWipesEverySavedFileButNothingElse) {
    // Version 2 differs from the current 3, so the load wipes the saved files, even one that this
    // test never loads, and the level falls back from 9 to 1.
    prefs->SetInt("Storages_data_version", 2);
    files->files["GameStorage.json"] = R"({"Level":9})";
    files->files["OtherStorage.json"] = "{}";
    files->files["preferences-notes.txt"] = "kept";
    EXPECT_EQ(Storages::Get<GameStorage>().Data.Level, 1);
    EXPECT_FALSE(files->Exists("GameStorage.json"));
    EXPECT_FALSE(files->Exists("OtherStorage.json"));
    EXPECT_TRUE(files->Exists("preferences-notes.txt"));
}

TEST_F(SavedRecord, DamagedSettingsKeepTheSavedGame) {
    // The text breaks off inside a key. Losing the version this way must not lead to the wipe of
    // the test above, or damaged settings would cost the player the game.
    files->files["preferences.json"] = R"({"Storages_data_version": 3, "Sou)";
    files->files["GameStorage.json"] = R"({"Level":9})";
    // The preferences built by the fixture have not seen this text, so new ones are made from the
    // changed files.
    app.SetDevice<engine::Preferences>(std::make_shared<engine::Preferences>(files));
    EXPECT_EQ(TakeErrors().size(), 1u) << "the damaged settings are reported";
    EXPECT_EQ(Storages::Get<GameStorage>().Data.Level, 9);
    EXPECT_TRUE(files->Exists("GameStorage.json"));
    // A new object reads what is in the store, not what the first one holds in memory.
    EXPECT_EQ(engine::Preferences(files).GetInt("Storages_data_version"), 3) << "and written afresh";
}

TEST_F(SavedRecord, AFileThatCannotBeReadIsKeptAsideBeforeANewRecordIsWrittenOverIt) {
    // The first file is copied aside at the load. For the second that copy fails and is made up
    // for at the save. The third has sound text that cannot be read, so it cannot be copied until
    // reading works again.
    const struct {
        const char* what;
        const char* text;
        bool unreadable; ///< The file is there, but reading it fails.
        bool copyFails;  ///< Keeping it aside fails at the load.
    } cases[] = {{"undecodable", R"({"Level":)", false, false},
                 {"undecodable, kept only later", R"({"Level":)", false, true},
                 {"unreadable", R"({"Level":7})", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the record cached in the previous round would be returned and this round's
        // file never read.
        Storages::Reset();
        files->files = {{"GameStorage.json", c.text}};
        files->unreadable.clear();
        if (c.unreadable) files->unreadable.insert("GameStorage.json");
        // Matches the current version, so the load does not wipe the file under test.
        prefs->SetInt("Storages_data_version", 3);
        files->failWrites = c.copyFails;
        EXPECT_EQ(Storages::Get<GameStorage>().Data.Level, 1) << "the game starts fresh";
        EXPECT_FALSE(TakeErrors().empty()) << "and says why";
        // Writes work again from here, so the copy that failed at the load can be made before the
        // save.
        files->failWrites = false;
        Storages::Get<GameStorage>().Data.Coins = 5;
        // Saving refuses as long as the old file can be neither read nor copied, and leaves its
        // text alone. Once it is readable, the next save keeps the copy and then writes.
        if (c.unreadable) {
            EXPECT_FALSE(Storages::Save<GameStorage>()) << "nothing is written over a file not yet kept";
            EXPECT_EQ(files->files["GameStorage.json"], c.text);
            EXPECT_FALSE(TakeErrors().empty());
            files->unreadable.clear();
        }
        EXPECT_TRUE(Storages::Save<GameStorage>());
        (void)TakeErrors();
        // The files are replaced in each round, so the copy gets number 1 every time.
        EXPECT_EQ(files->ReadText("GameStorage.broken-1.json"), c.text) << "the player's file is kept first";
        EXPECT_NE(files->files["GameStorage.json"].find("\"Coins\":5"), std::string::npos);
    }
}

TEST_F(SavedRecord, AFailedWriteReportsItAndKeepsTheOldFile) {
    prefs->SetInt("Storages_data_version", 3);
    files->files["GameStorage.json"] = R"({"Coins":12.5,"Level":3})";
    GameStorage& record = Storages::Get<GameStorage>();
    EXPECT_EQ(record.Data.Coins, 12.5f);
    EXPECT_EQ(record.Data.Level, 3);
    record.Data.Coins = 99;
    files->failWrites = true;
    EXPECT_FALSE(Storages::Save<GameStorage>());
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The old text must survive unchanged, although the record in memory already holds 99.
    EXPECT_EQ(files->files["GameStorage.json"], R"({"Coins":12.5,"Level":3})");
}

TEST_F(SavedRecord, ALowDiskIsReportedAndSavingIsStillTried) {
    // 100 * 1024 * 1024 bytes are reported as 100 and count as full, while 500 of the same unit do
    // not. Being full is only a report: the save below still succeeds.
    files->free = 100ull * 1024 * 1024;
    EXPECT_TRUE(Storages::StorageUtils::IsDiskFull());
    EXPECT_EQ(Storages::StorageUtils::AvailableSpace(), 100.0f);
    EXPECT_TRUE(Storages::Save<GameStorage>());
    files->free = 500ull * 1024 * 1024;
    EXPECT_FALSE(Storages::StorageUtils::IsDiskFull());
}

TEST_F(SavedRecord, ARecordLoadedOrSavedByItselfLeavesTheCacheAlone) {
    prefs->SetInt("Storages_data_version", 3);
    files->files["GameStorage.json"] = R"({"Level":4})";
    GameStorage& cached = Storages::Get<GameStorage>();
    // Reads the file again into a record that the caller owns. The cached one is neither returned
    // nor replaced.
    const std::unique_ptr<Drovi::Storages::Storage> loaded = Storages::LoadStorage(typeid(GameStorage));
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded.get(), &cached);
    EXPECT_EQ(loaded->Name(), "GameStorage");
    auto& copy = dynamic_cast<GameStorage&>(*loaded);
    EXPECT_EQ(copy.Data.Level, 4);

    // Under another name it goes to a file of its own; the player's record is not touched.
    copy.Data.Coins = 3;
    // The name decides the file, so this copy is written to BackupStorage.json.
    copy.SetName("BackupStorage");
    EXPECT_TRUE(Storages::SaveStorage(copy));
    EXPECT_NE(files->files["BackupStorage.json"].find("\"Coins\":3"), std::string::npos);
    EXPECT_EQ(files->files["GameStorage.json"], R"({"Level":4})");
    EXPECT_EQ(cached.Data.Coins, 0);

    // The cached record waits for an open batch like any save of it.
    cached.Data.Coins = 8;
    {
        // While the batch is open a save returns true but leaves the file as it was; the write
        // follows when the batch goes out of scope at the closing brace. True therefore does not
        // yet mean written.
        const Storages::SaveBatch batch;
        EXPECT_TRUE(Storages::SaveStorage(cached));
        EXPECT_EQ(files->files["GameStorage.json"], R"({"Level":4})");
    }
    EXPECT_NE(files->files["GameStorage.json"].find("\"Coins\":8"), std::string::npos);

    // A record without a file is made fresh, and nothing is written for it.
    files->files.erase("GameStorage.json");
    EXPECT_EQ(dynamic_cast<GameStorage&>(*Storages::LoadStorage(typeid(GameStorage))).Data.Level, 1);
    EXPECT_FALSE(files->Exists("GameStorage.json"));
}

TEST(SavedRecordOnDisk, AKillDuringSavingLeavesTheOldRecordOrTheNewOne) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("cm-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::string error;
    auto folder = engine::DataFolder::Open(dir, error);
    ASSERT_TRUE(folder) << error;
    // The folder is kept between rounds, so a later child may start with a whole record from an
    // earlier one, which must survive too.
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::DataFolder files(dir);
            GameStorage record;
            // Never ends by itself, so the child cannot run on into the rest of the test; only the
            // kill stops it.
            for (int i = 0;; ++i) {
                record.Data.Coins = static_cast<float>(i);
                // The list grows from 0 to 399 entries and starts over, so successive texts differ
                // in length and a mix of two would be unlikely to parse.
                record.Data.CompletedTutorialsIndexes.assign(static_cast<std::size_t>(i % 400), i);
                files.WriteText("GameStorage.json", record.ToJson());
            }
        }
        // From 2 ms in the first round to 2000 + 19 * 1500 = 30500 microseconds in the last, so
        // the kill lands at different points of the writing.
        usleep(static_cast<useconds_t>(2000 + round * 1500));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so nothing writes while the file is read, and no
        // zombie is left.
        waitpid(child, &status, 0);
        const auto text = folder->ReadText("GameStorage.json");
        if (!text) continue; // killed before the first rename
        GameStorage back;
        EXPECT_NO_THROW(back.FromJson(*text)) << "round " << round;
    }
    fs::remove_all(dir);
}
