/*
 * Checks the wallet service together with the counter that shows it: the balance, its saved copy,
 * the events, the floating labels, the flying coins and their sound. The order of effects is the
 * heart of it: the balance, file and event change within the call, while the counter catches up as
 * coins land, so tests look once right after the call and again after stepping. The Wallet fixture
 * records the add and remove events, and WalletSounds adds the game's event listeners and a
 * recording audio service on top.
 */
#include "recording_audio.h"
#include "screens_fixture.h"

#include "engine/core/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/configs/audio_config.h"
#include "game/framework/configs/game_config.h"
#include "game/framework/events/events_service.h"
#include "game/screens/object_to_bar_ui.h"
#include "game/screens/wallet_master_ui.h"
#include "game/screens/wallet_ui.h"
#include "platform/audio/ogg_decoder.h"
#include "sounds/sound_measure.h"

#include <nlohmann/json.hpp>

using Drovi::Storages::Storages;
using engine::Text;

namespace {

class Wallet : public testing_support::Screens {
protected:
    Wallet() {
        // The owner and number together identify a subscription, and the destructor passes the
        // same pairs to remove it. Subscribing comes before the wallet is shown, so no event from
        // then on is missed.
        GameEvents::OnWalletCoinsAdded.SubscribeFull(
            this, 1, [this](float count, CurrencySource source) { added.emplace_back(count, source); });
        GameEvents::OnWalletCoinsRemoved.SubscribeFull(
            this, 2, [this](float count, CurrencySource source) { removed.emplace_back(count, source); });
        wallet->ShowUIWallet();
        Step();
    }
    // The handlers capture this fixture while the events are static, so they must be removed
    // before the fixture's vectors are gone.
    ~Wallet() override {
        GameEvents::OnWalletCoinsAdded.UnsubscribeFull(this, 1);
        GameEvents::OnWalletCoinsRemoved.UnsubscribeFull(this, 2);
    }

    // Writes the stored balance and the counter directly, past the service: no event, no label and
    // no save. The file keeps its old content until something saves.
    void SetCoins(float coins) {
        Storages::Get<GameStorage>().Data.Coins = coins;
        Screen<WalletUI>().Coins->UpdateCount(coins);
    }
    // Parses the stored file instead of asking the storage in memory, so it proves that a save
    // took place; a missing file or key throws.
    [[nodiscard]] float SavedCoins() const {
        return nlohmann::json::parse(files->files.at("GameStorage.json")).at("Coins").get<float>();
    }
    std::string Counter() { return Find<Text>(Screen<WalletUI>(), "Count").GetText(); }
    /// The floating amounts on screen now.
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (const auto& child : FindObject(Screen<WalletUI>().Owner(), "FloatingLabels")->Children()) {
            // Labels that are inactive or already marked for destruction may still be among the
            // children, so both are left out.
            if (child->ActiveSelf() && !child->Destroying()) out.push_back(child->GetInChildren<Text>()->GetText());
        }
        return out;
    }
    int CoinsInFlight() {
        int n = 0;
        // Coins are pooled, so an active one is in flight and an inactive one is waiting for
        // reuse.
        for (const auto& coin : Screen<WalletUI>().Coins->Pool())
            n += coin->ActiveSelf() ? 1 : 0;
        return n;
    }

    std::vector<std::pair<float, CurrencySource>> added, removed;
};

TEST_F(Wallet, BuyingCoversTheExactPriceAndNoMore) {
    struct Case {
        float coins, price;
        bool bought;
        float left;
    };
    // The cases are a balance that just meets the price, one a cent short of it, and a price that
    // is not a number, which must be refused and leave the 5 untouched.
    for (const Case c : {Case{10, 10, true, 0}, Case{9.99f, 10, false, 9.99f}, Case{5, NAN, false, 5}}) {
        SCOPED_TRACE(c.coins);
        SetCoins(c.coins);
        // Saved beforehand, so that after a refused purchase the file already holds this case's
        // balance to compare with.
        Storages::Save<GameStorage>();
        removed.clear();
        EXPECT_EQ(wallet->TryBuy(c.price, CurrencySource::ProductBuy), c.bought);
        EXPECT_FLOAT_EQ(wallet->WalletCoins(), c.left);
        EXPECT_FLOAT_EQ(SavedCoins(), c.left) << "on disk before the call returns";
        EXPECT_EQ(Counter(), WalletMasterUI::FormatAmount(c.left));
        if (c.bought) {
            EXPECT_EQ(Labels(), std::vector<std::string>{"$-10.00"}) << "one label, with the negative price";
            // The size is asserted before the first entry is read, so a missing event ends the
            // test instead of indexing an empty vector.
            ASSERT_EQ(removed.size(), 1u);
            EXPECT_EQ(removed[0].second, CurrencySource::ProductBuy);
        } else {
            EXPECT_TRUE(Labels().empty());
            EXPECT_TRUE(removed.empty());
        }
        // Waiting out the label also clears the way for the next case, which expects to see its
        // own label or none.
        StepSeconds(1.5f);
        EXPECT_TRUE(Labels().empty()) << "a label goes when its clip ends";
    }
}

TEST_F(Wallet, RemovingMoreThanTheWalletLeavesNothingQuietly) {
    SetCoins(20);
    // Taking 50 from 20 stops at 0 instead of going to -30, both in memory and in the file.
    wallet->RemoveWalletCoins(50, false);
    EXPECT_EQ(wallet->WalletCoins(), 0);
    EXPECT_EQ(SavedCoins(), 0);
    EXPECT_TRUE(Labels().empty());
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(Counter(), "$20.00") << "the counter is not refreshed by a removal";
}

TEST_F(Wallet, AddingAnnouncesAndSavesAtOnceWhileCoinsStillFly) {
    SetCoins(100);
    bool arrived = false;
    // The event, balance, file and label are all checked before any step runs, so they must be
    // done when the call returns; only the counter and the callback wait for the coins.
    wallet->AddAnimatedCoins(
        12.5f, [&] { arrived = true; }, engine::Rect{300, 900, 200, 100}, true, CurrencySource::ProductSell);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], std::make_pair(12.5f, CurrencySource::ProductSell));
    EXPECT_FLOAT_EQ(wallet->WalletCoins(), 112.5f);
    EXPECT_FLOAT_EQ(SavedCoins(), 112.5f);
    EXPECT_EQ(Labels(), std::vector<std::string>{"$12.50"});
    EXPECT_EQ(Counter(), "$100.00") << "the counter waits for the coins";
    Step(2);
    EXPECT_EQ(CoinsInFlight(), 2) << "12.5 coins make two";
    // When the callback has run, the counter must already show the full 112.50, with no coin still
    // active.
    ASSERT_TRUE(RunUntil([&] { return arrived; }, 3));
    EXPECT_EQ(Counter(), "$112.50");
    EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(Wallet, AfterTheLastCoinTheCounterShowsTheRealBalance) {
    SetCoins(100);
    wallet->AddAnimatedCoins(50, nullptr, std::nullopt, true, CurrencySource::ProductSell);
    Step(3);
    // The purchase falls while coins are in flight: 100 + 50 - 30 leaves 120. A counter that only
    // added up its coins from 100 would end at 150.
    ASSERT_TRUE(wallet->TryBuy(30, CurrencySource::ProductBuy));
    ASSERT_TRUE(RunUntil([&] { return CoinsInFlight() == 0; }, 3));
    Step(2);
    EXPECT_EQ(Counter(), "$120.00");
}

TEST_F(Wallet, CoinsFlyUnseenWhenTheGameSaysSo) {
    // The config has to be in place before the coins are added; the base fixture's destructor
    // resets it afterwards.
    auto config = std::make_unique<GameConfig>();
    config->Load(nlohmann::json{{"EnableWalletCoinsAnimation", false}}, "GameConfig.json");
    Drovi::Configs::Configs::Set(std::move(config));
    SetCoins(0);
    wallet->AddAnimatedCoins(2, nullptr, engine::Rect{500, 1000, 0, 0}, true, CurrencySource::None);
    Step();
    ASSERT_EQ(CoinsInFlight(), 1);
    for (const auto& coin : Screen<WalletUI>().Coins->Pool()) {
        if (coin->ActiveSelf()) {
            // The coin is still active and still flies, with an alpha of zero, so the counter is
            // updated by its landing just as with visible coins.
            EXPECT_EQ(coin->_graphic->GetColor().a, 0) << "the coin is coloured unseen";
        }
    }
    ASSERT_TRUE(RunUntil([&] { return CoinsInFlight() == 0; }, 3));
    EXPECT_EQ(Counter(), "$2.00");
}

TEST_F(Wallet, HidingTheCounterDropsWhatIsInFlight) {
    SetCoins(0);
    bool arrived = false;
    wallet->AddAnimatedCoins(
        1000, [&] { arrived = true; }, std::nullopt, false, CurrencySource::None);
    Step(5);
    EXPECT_EQ(CoinsInFlight(), Screen<WalletUI>().Coins->_maxCoins) << "a large amount sends the most coins";
    // Hiding must empty the pool at once and drop the callback too, which the two seconds of
    // stepping then confirm.
    wallet->HideUIWallet();
    EXPECT_EQ(CoinsInFlight(), 0);
    StepSeconds(2);
    EXPECT_FALSE(arrived);
    // An addition made while the wallet is hidden must not leave a label that appears when the
    // wallet is shown again.
    wallet->AddWalletCoins(5, CurrencySource::None);
    wallet->ShowUIWallet();
    Step();
    EXPECT_TRUE(Labels().empty()) << "labels of a hidden wallet neither wait nor linger";
}

TEST_F(Wallet, OnePressOfPlusOpensTheShopOnceHoweverOftenShown) {
    int opened = 0;
    WalletUI& ui = Screen<WalletUI>();
    ui.OnAdd = [&] { ++opened; };
    // Showing the wallet repeatedly must not stack up listeners on the button; if it did, the
    // single tap below would count more than once.
    for (int i = 0; i < 3; ++i)
        wallet->ShowUIWallet();
    Step();
    TapOn(*ui._addButton);
    EXPECT_EQ(opened, 1);
    wallet->HideUIWallet();
    EXPECT_EQ(ui._canvasGroup->alpha, ui._hideAlpha);
    // Press is called on the button directly, without a screen position, so it is the button's
    // response that is tested and not whether it can be touched.
    ui._addButton->Press();
    EXPECT_EQ(opened, 1) << "a hidden wallet's button does nothing";
}

TEST_F(Wallet, RewardWithoutARectangleAddsAtOnceWithoutAnEvent) {
    SetCoins(1);
    bool done = false;
    // Without a rectangle there is nowhere for coins to start, so the callback runs and the
    // counter goes from 1 to 26 within the call.
    wallet->AddCoinsByReward(
        25, [&] { done = true; }, std::nullopt);
    EXPECT_TRUE(done);
    EXPECT_EQ(Counter(), "$26.00");
    EXPECT_TRUE(added.empty());
    // With a rectangle the reward does raise the added event, under the source None.
    wallet->AddCoinsByReward(25, nullptr, engine::Rect{10, 10, 100, 100});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].second, CurrencySource::None);
}

/// The wallet with the game's own sound listeners bound to the events, and an audio service that
/// counts what it is asked to play.
class WalletSounds : public Wallet {
protected:
    WalletSounds() {
        // The recording service is a member, so it is already installed when this constructor body
        // collects the listeners and creates the events object.
        EventsService::CollectEvents();
        engine::Application::AtEnd([] { EventsService::Reset(); });
        engine::SceneObject::Create("Events").Add<EventsService>();
        Step();
    }
    // Hides the base fixture's Counter, which returns the displayed text; in this class the name
    // gives the counter widget itself.
    WalletMasterUI& Counter() { return *Screen<WalletUI>().Coins; }
    /// The landing sound, as the wallet's template sets it.
    std::string LandingClip() { return Counter()._addClip.clips.at(0); }

    testing_support::RecordingAudio audio;
};

TEST_F(WalletSounds, EveryCoinThatLandsSoundsOnceAndTheAdditionItselfDoesNot) {
    const std::string clip = LandingClip();
    struct Case {
        float amount;
        int coins;
    };
    // The expected number of coins is part of each case: 2 makes one, 12.5 makes two, and 1000
    // reaches the counter's maximum.
    for (const Case c : {Case{2, 1}, Case{12.5f, 2}, Case{1000, Counter()._maxCoins}}) {
        SCOPED_TRACE(c.amount);
        SetCoins(100);
        audio.played.clear();
        bool arrived = false;
        wallet->AddAnimatedCoins(
            c.amount, [&] { arrived = true; }, engine::Rect{300, 900, 200, 100}, true, CurrencySource::ProductSell);
        EXPECT_EQ(audio.Count(clip), 0) << "the addition is heard through its coins only";
        // The amount is shared equally among the coins: 12.5 over two gives 6.25 each, so a
        // counter at 106.25 means that one has landed.
        const float unit = c.amount / static_cast<float>(c.coins);
        ASSERT_TRUE(RunUntil(
            [&] {
                // Rounding to the nearest whole coin absorbs float error in the counter. The
                // comparison sits inside the condition, so sound and counter are held together
                // while the coins land and not just at the end.
                const int landed = static_cast<int>(std::lround((Counter().Count - 100) / unit));
                EXPECT_EQ(audio.Count(clip), landed) << "one sound with each step of the counter";
                return arrived;
            },
            3));
        EXPECT_EQ(audio.Count(clip), c.coins);
        EXPECT_EQ(static_cast<int>(audio.played.size()), c.coins) << "and nothing else is heard";
    }
}

TEST_F(WalletSounds, CoinsDroppedByHidingTheWalletAreNotHeard) {
    const std::string clip = LandingClip();
    SetCoins(0);
    wallet->AddAnimatedCoins(1000, nullptr, std::nullopt, true, CurrencySource::None);
    // Hiding has to come midway, after at least one coin has landed and before the last, or there
    // would be nothing left in flight to drop.
    ASSERT_TRUE(RunUntil([&] { return audio.Count(clip) > 0; }, 3));
    const int heard = audio.Count(clip);
    ASSERT_LT(heard, Counter()._maxCoins) << "some coins are still in flight";
    const float shown = Counter().Count;
    wallet->HideUIWallet();
    StepSeconds(2);
    EXPECT_EQ(audio.Count(clip), heard);
    EXPECT_EQ(Counter().Count, shown) << "nor counted";
}

// The landing sound as the wallet plays it, held to what the shipped sounds check asks of every
// effect: below full scale, silent at both ends, and heard over the music at its loudest.
TEST_F(Wallet, TheLandingSoundIsHeardOverTheMusic) {
    const AudioServiceData& landing = Screen<WalletUI>().Coins->_addClip;
    ASSERT_EQ(landing.clips.size(), 1u);
    engine::OggDecoder decoder;
    const auto measure = [&](const std::string& file, bool loop) {
        const auto clip = decoder.Load(engine::Assets::Resolve("audio/" + file));
        EXPECT_NE(clip, nullptr) << file;
        // A file that fails to load is reported above and yields empty figures, so the test goes
        // on without dereferencing a null clip.
        return clip ? sounds::Measure(clip->Samples(), clip->Channels(), clip->Frequency(), loop) : sounds::Figures{};
    };
    const sounds::Figures coin = measure(landing.clips[0], false);
    EXPECT_LT(coin.peakDb, -0.5f);
    EXPECT_LT(coin.edgeLevel, 0.01f);
    const AudioConfig& audio = *Drovi::Configs::Configs::Get<AudioConfig>();
    std::vector<std::string> themes = audio.MainTheme.clips;
    themes.insert(themes.end(), audio.ExtraTheme.clips.begin(), audio.ExtraTheme.clips.end());
    // The coin at its own volume must be more than 3 dB above the loudest part of each theme: a
    // coin at -12 dB with a volume worth -6 dB needs themes under -21 dB.
    for (const std::string& theme : themes)
        EXPECT_LT(measure(theme, true).loudestDb, coin.loudestDb + sounds::ToDb(landing.volume) - 3) << theme;
}

TEST_F(Wallet, CounterNeverShowsBelowZero) {
    WalletMasterUI& counter = *Screen<WalletUI>().Coins;
    // The stored count is held at zero as well as the text, so a later step does not start from a
    // negative value.
    counter.UpdateCount(-3);
    EXPECT_EQ(counter.Count, 0);
    EXPECT_EQ(Counter(), "$0.00");
}

} // namespace
