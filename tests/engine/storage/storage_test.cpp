/*
 * Exercises the data folder and the preferences kept in it on a real, temporary directory. The
 * folder tests cover replacing files, pattern listing, clearing leftovers, refused names and
 * writes that fail part way. The preferences tests build a second object on the same folder, or
 * plant a file by hand, to check what is read back. Where an operation is meant to fail, the tests
 * also check what is left on disk or how the error is reported.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

#include "support/engine_fixture.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A fresh folder under the system's temporary folder, removed afterwards.
class StorageTest : public testing_support::EngineTest {
protected:
    StorageTest() {
        // The six X characters are overwritten in place by mkdtemp, so the pattern has to be a
        // writable string.
        std::string pattern = (fs::temp_directory_path() / "cm-storage-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
    }
    ~StorageTest() override { fs::remove_all(root); }

    fs::path root;
};

} // namespace

TEST_F(StorageTest, WritesReadsListsAndDeletes) {
    DataFolder folder(root);
    EXPECT_FALSE(folder.Exists("GameStorage.json"));
    EXPECT_FALSE(folder.ReadText("GameStorage.json").has_value());

    ASSERT_TRUE(folder.WriteText("GameStorage.json", "{\"Coins\":1}"));
    // A second write to the same name replaces the content and must not add to it.
    ASSERT_TRUE(folder.WriteText("GameStorage.json", "{\"Coins\":2}"));
    ASSERT_TRUE(folder.WriteText("OtherStorage.json", "{}"));
    ASSERT_TRUE(folder.WriteText("Storage.json.bak", "x"));
    ASSERT_TRUE(folder.WriteText("notes.txt", "x"));
    EXPECT_EQ(folder.ReadText("GameStorage.json"), "{\"Coins\":2}");

    // The pattern has to match the whole name: "Storage.json.bak" contains the text but does not
    // end with it.
    EXPECT_EQ(folder.List("*Storage.json"), (std::vector<std::string>{"GameStorage.json", "OtherStorage.json"}));
    // No temporary file is left behind by the writes.
    EXPECT_EQ(folder.List("*").size(), 4u);

    EXPECT_TRUE(folder.Delete("GameStorage.json"));
    // Deleting a file that is not there counts as success.
    EXPECT_TRUE(folder.Delete("GameStorage.json")); // already gone
    EXPECT_FALSE(folder.Exists("GameStorage.json"));
    EXPECT_GT(folder.FreeSpace().value_or(0), 0u);
}

TEST_F(StorageTest, OpeningRemovesWhatInterruptedWritesLeft) {
    // What a write killed between creating its temporary file and the rename leaves behind.
    const std::vector<std::string> leftovers{".GameStorage.json.Ab12Xy", ".analytics.jsonl.000000",
                                             ".write-test.q9Z0aa"};
    // Each name misses the leftover pattern of a leading dot and a final dot with six letters or
    // digits: no leading dot, no suffix, a suffix of three characters, and one with a hyphen in
    // it.
    const std::vector<std::string> kept{"GameStorage.json", ".hidden", ".notes.txt.old", ".GameStorage.json.Ab-2Xy"};
    for (const auto& name : leftovers)
        std::ofstream(root / name) << "partial";
    for (const auto& name : kept)
        std::ofstream(root / name) << "mine";
    // The name fits the pattern, but it is a directory, and only files may be cleared.
    fs::create_directories(root / ".folder.abcdef");

    std::string error;
    ASSERT_TRUE(DataFolder::Open(root, error).has_value()) << error;
    for (const auto& name : leftovers)
        EXPECT_FALSE(fs::exists(root / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(root / name)) << name;
    EXPECT_TRUE(fs::is_directory(root / ".folder.abcdef"));
}

TEST_F(StorageTest, NamesOutsideTheFolderAreRefused) {
    // The folder sits one level down so that a name climbing out with ".." would land in the
    // test's own root, where it can be looked for.
    DataFolder folder(root / "inner");
    fs::create_directories(root / "inner");
    EXPECT_FALSE(folder.WriteText("../escaped.json", "x"));
    EXPECT_FALSE(fs::exists(root / "escaped.json"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFile) {
    DataFolder folder(root);
    ASSERT_TRUE(folder.WriteText("GameStorage.json", "old"));

    // A file size limit makes the write fail part way, even for a privileged user.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    // Only the soft limit is lowered, so it can be raised again without privileges. The new text
    // of 4096 bytes cannot fit in 16.
    limit.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = folder.WriteText("GameStorage.json", std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The old content survives whole because the failed write never reached the real file.
    EXPECT_EQ(folder.ReadText("GameStorage.json"), "old");
    EXPECT_EQ(folder.List("*").size(), 1u) << "the temporary file is removed";
}

TEST_F(StorageTest, DataFolderLocation) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv runs, since the pointer from getenv may not stay valid after the
    // variable changes.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::DefaultLocation(), root / "xdg" / "corner-market");
    ::unsetenv("XDG_DATA_HOME");
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(DataFolder::DefaultLocation(), fs::path(home) / ".local/share/corner-market");
    }
    // Puts the variable back for later tests; if it was not set at the start, it stays unset.
    if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);

    std::string error;
    auto opened = DataFolder::Open(root / "a" / "b", error);
    ASSERT_TRUE(opened.has_value()) << error;
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));

    // A plain file where a parent directory is needed makes creating the folder fail whatever the
    // user's rights.
    std::ofstream(root / "plain") << "x";
    EXPECT_FALSE(DataFolder::Open(root / "plain" / "data", error).has_value());
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
}

TEST_F(StorageTest, PreferencesRoundTrip) {
    auto folder = std::make_shared<DataFolder>(root);
    {
        // This object is gone before the next one is built, so the later values must come from the
        // saved file.
        Preferences prefs(folder);
        EXPECT_EQ(prefs.GetInt("Storages_data_version"), 0);
        EXPECT_EQ(prefs.GetInt("missing", 7), 7);
        prefs.SetInt("Storages_data_version", 3);
        prefs.SetFloat("volume", 0.25f);
        // A float without a fraction must still read back as a float after the trip through the
        // file.
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("name", "Shop");
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("Storages_data_version"), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("whole"), 2.0f);
    EXPECT_EQ(prefs.GetString("name"), "Shop");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetInt("volume", -1), -1) << "a float is not read as an integer";
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("name"));
}

TEST_F(StorageTest, PreferencesLeaveOutNumbersTheirTypeCannotHold) {
    auto folder = std::make_shared<DataFolder>(root);
    // The first four lie outside their type: 4294967299 cut to 32 bits would pass as 3, and 1e300
    // is far beyond the largest float. The edge and small values are the exact limits of a 32-bit
    // integer and must be kept.
    ASSERT_TRUE(folder->WriteText("preferences.json", R"({"big": 4294967299, "huge": 18446744073709551615,
        "low": -2147483649, "far": 1e300, "edge": 2147483647, "small": -2147483648, "fine": 1.5})"));
    Preferences prefs(folder);
    for (const char* key : {"big", "huge", "low", "far"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_EQ(prefs.GetInt("edge"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int before the minus sign is
    // applied.
    EXPECT_EQ(prefs.GetInt("small"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(prefs.GetFloat("fine"), 1.5f);
}

TEST_F(StorageTest, CorruptPreferencesStartFromDefaults) {
    auto folder = std::make_shared<DataFolder>(root);
    // The text breaks off after a complete entry; that entry is dropped too, so nothing is taken
    // from a half-readable file.
    ASSERT_TRUE(folder->WriteText("preferences.json", "{\"Storages_data_version\": 3, "));
    Preferences prefs(folder);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(prefs.HasKey("Storages_data_version"));
    prefs.SetInt("Storages_data_version", 3);
    // The broken file must not block saving: the new content replaces it and a fresh object reads
    // it back.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(folder).GetInt("Storages_data_version"), 3);
}
