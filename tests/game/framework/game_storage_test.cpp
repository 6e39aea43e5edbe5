/*
 * Fixes the JSON form of the stored game record, so that a change which would break existing saves
 * shows up here. One test compares the member names, their order and the encoding of enums, others
 * check that floats survive a round trip and that incomplete or unknown data is tolerated. The
 * last one separates text that must be refused, leaving the record as it was, from numbers that
 * are merely too large and are still accepted.
 */
#include "game/framework/storage/game_storage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(GameStorageFile, HoldsEveryMemberInOrderWithItsEncoding) {
    GameStorage storage;
    auto& d = storage.Data;
    d.Coins = 12.5f;
    // The three values are cost, extra charge and price, in the order in which the JSON below
    // shows them.
    d.SetPrice(ProductType::Banana, {0.75f, 2.0f, 1.5f});
    d.ProductPointsStates.push_back({ShelfType::Fruits, {{ProductType::Apple, 20}, {ProductType::NoType, 0}}});
    d.PurchasedBoxesData.push_back({ProductType::Milk, 12});
    d.NotifiedProducts = {ProductType::Apple};
    d.NotifiedShelfs = {ShelfType::Fruits};
    d.CompletedTutorialsIndexes = {0, 1};
    d.CurrentVersion = "1.0.0";
    const std::string text = storage.ToJson();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(text.rfind(R"({"IsInitialLaunch":true,"Level":1,"LastStartedLevel":-1,"Coins":12.5,)", 0), 0u);

    // The ordered variant keeps the members as they stand in the text; the plain json type would
    // sort them by name and hide a changed order.
    const auto parsed = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed.items())
        keys.push_back(key);
    const std::vector<std::string> expected = {"IsInitialLaunch",
                                               "Level",
                                               "LastStartedLevel",
                                               "Coins",
                                               "EnableGreenScreen",
                                               "EnableFinger",
                                               "HideInfo",
                                               "HapticEnabled",
                                               "MusicEnabled",
                                               "SoundEnabled",
                                               "IsStoreOpen",
                                               "IsTimeStarted",
                                               "CustomersAmount",
                                               "PayedCustomers",
                                               "EnjoyedCustomers01",
                                               "EnjoyedCustomersPercent",
                                               "EarnedForDay",
                                               "PlayerLevel",
                                               "CurrentExp",
                                               "LastCustomersCount",
                                               "LastEnjoyedCustomersPercent",
                                               "LevelClockTime",
                                               "ProductPrices",
                                               "ProductPointsStates",
                                               "PurchasedBoxesData",
                                               "NotifiedProducts",
                                               "NotifiedShelfs",
                                               "CompletedTutorialsIndexes",
                                               "CurrentVersion"};
    EXPECT_EQ(keys, expected);
    // Enums are encoded in two ways: as a name where they are a key, such as "Banana", and as a
    // number where they are a value, such as 2 for Apple. Renaming or renumbering a product type
    // therefore affects old saves.
    EXPECT_EQ(parsed["ProductPrices"].dump(), R"({"Banana":{"Cost":0.75,"ExtraCharge":2.0,"Price":1.5}})");
    EXPECT_EQ(parsed["ProductPointsStates"].dump(),
              R"([{"ShelfType":1,"ShelfStates":[{"ProductType":2,"Amount":20},{"ProductType":0,"Amount":0}]}])");
    EXPECT_EQ(parsed["PurchasedBoxesData"].dump(), R"([{"ProductType":3,"Amount":12}])");

    GameStorage back;
    back.FromJson(text);
    // Comparing the two texts covers the whole written record at once, without a check for each
    // member.
    EXPECT_EQ(back.ToJson(), text);
}

TEST(GameStorageFile, FloatsAreWrittenInTheirShortestFormAndReadBackTheSame) {
    GameStorage storage;
    storage.Data.Coins = 6.76f;
    storage.Data.CurrentExp = 0.1f;
    storage.Data.SetPrice(ProductType::Apple, {0.3f, 1.1f, 0.33f});
    const std::string text = storage.ToJson();
    // Widened to a double, 6.76f would be written as 6.7600002 and more digits; the shortest text
    // that gives back the same float is 6.76.
    EXPECT_NE(text.find(R"("Coins":6.76,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("CurrentExp":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"Cost":0.3,"ExtraCharge":1.1,"Price":0.33})"), std::string::npos) << text;

    GameStorage back;
    back.FromJson(text);
    // Exact equality is meant here: the short text has to yield the very same float, not one close
    // to it.
    EXPECT_EQ(back.Data.Coins, 6.76f);
    EXPECT_EQ(back.Data.CurrentExp, 0.1f);
    EXPECT_EQ(back.Data.ProductPrices, storage.Data.ProductPrices);
}

TEST(GameStorageFile, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    GameStorage storage;
    storage.FromJson(R"({"Coins":12.5,"Level":3,"Whatever":[1,2],"ProductPrices":{"Dragonfruit":{"Cost":1}}})");
    EXPECT_EQ(storage.Data.Coins, 12.5f);
    EXPECT_EQ(storage.Data.Level, 3);
    EXPECT_EQ(storage.Data.CurrentVersion, "");
    EXPECT_TRUE(storage.Data.SoundEnabled);
    EXPECT_EQ(storage.Data.LastStartedLevel, -1);
    // A price under an unknown product name is dropped by itself, and the members around it are
    // still read.
    EXPECT_TRUE(storage.Data.ProductPrices.empty());
}

TEST(GameStorageFile, TextThatIsNotARecordFailsToDecodeAndLeavesTheRecord) {
    // In turn: no text, an unclosed object, an array at the top, a string for a number, an object
    // for an enum, and a number too large even for a double.
    const char* broken[] = {
        "", "{", "[]", R"({"Level":"three"})", R"({"NotifiedProducts":[{}]})", R"({"Coins":1e999})"};
    for (const char* text : broken) {
        GameStorage storage;
        // Seven differs from the default of 1, so both a reset and a half-finished decode would be
        // noticed.
        storage.Data.Level = 7;
        // The type matters: the JSON library's own exceptions derive from std::exception directly
        // and would not pass as a runtime_error.
        EXPECT_THROW(storage.FromJson(text), std::runtime_error) << text;
        EXPECT_EQ(storage.Data.Level, 7) << text;
    }
    GameStorage huge;
    // These are valid JSON numbers outside the range of the members. 1e30 ends at the largest int,
    // and -1e300 becomes a hugely negative float; the check leaves open whether that is the lowest
    // finite value or minus infinity.
    huge.FromJson(R"({"Level":1e30,"Coins":-1e300,"CustomersAmount":-5})");
    EXPECT_EQ(huge.Data.Level, 2147483647);
    EXPECT_LT(huge.Data.Coins, -1e37f);
    EXPECT_EQ(huge.Data.CustomersAmount, -5); // clamped where it is used
}
