/*
 * Tests a local publisher that shows advertisement cards and a banner on an overlay and writes
 * analytics as JSON lines. Files live in a map in memory: Make puts a configuration there and
 * builds a publisher on it, and Lines reads the analytics back. Time moves only when a test steps
 * it, so countdowns are checked just before and after their end, and taps go through the screen
 * position of the overlay's buttons.
 */
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/publisher_overlay.h"
#include "support/memory_files.h"
#include "support/rig.h"

#include <nlohmann/json.hpp>

using platform::LocalPublisher;
using platform::PublisherOverlay;

namespace {

class Stand : public testing_support::Rig {
protected:
    Stand() { files = std::make_shared<testing_support::MemoryFiles>(); }

    // An empty argument leaves the stored files as they are, so a second publisher can carry on
    // with them. The new publisher is built before the old one is destroyed, and references from
    // an earlier call are dead afterwards.
    LocalPublisher& Make(const std::string& file = "") {
        if (!file.empty()) files->files[LocalPublisher::FILE_NAME] = file;
        publisher = std::make_unique<LocalPublisher>(files);
        return *publisher;
    }
    /// Taps the middle of a button as a finger would.
    void TapOn(const engine::Button* button) {
        // A null button ends only this helper; the calling test carries on with the failure
        // recorded.
        ASSERT_NE(button, nullptr);
        Tap(button->Owner().Get<engine::RectTransform>()->ScreenRect().Center());
    }
    // Text after the last newline is left out, and a missing file gives an empty list. A line that
    // is not JSON makes parse throw, which fails the test. The ordered type keeps keys as written,
    // so dump can be compared with exact text.
    [[nodiscard]] std::vector<nlohmann::ordered_json> Lines(const char* name = LocalPublisher::ANALYTICS_FILE) const {
        std::vector<nlohmann::ordered_json> out;
        const auto it = files->files.find(name);
        if (it == files->files.end()) return out;
        std::size_t from = 0;
        for (std::size_t at; (at = it->second.find('\n', from)) != std::string::npos; from = at + 1)
            out.push_back(nlohmann::ordered_json::parse(it->second.substr(from, at - from)));
        return out;
    }

    std::shared_ptr<testing_support::MemoryFiles> files;
    std::unique_ptr<LocalPublisher> publisher;
};

} // namespace

TEST_F(Stand, EachKindOfAdvertisementIsSwitchedByTheFile) {
    struct Case {
        std::string file;
        bool rewarded, interstitial, banner;
    };
    // With no file or no Ads part, only rewarded advertisements are on; a switch left out of Ads
    // keeps that default.
    const std::vector<Case> cases = {
        {"", true, false, false},
        {R"({"OrderOfLevels": {"OrderOfLevels": [1]}})", true, false, false},
        {R"({"Ads": {"Rewarded": false, "Interstitial": true, "Banner": true}})", false, true, true},
        {R"({"Ads": {"Banner": true}})", true, false, true},
    };
    for (const Case& c : cases) {
        // Needed because Make does not remove an earlier configuration when it is given an empty
        // one.
        files->files.clear();
        LocalPublisher& p = Make(c.file);
        EXPECT_EQ(p.IsRewardedAvailable("ad_rewarded_money"), c.rewarded) << c.file;
        EXPECT_EQ(p.IsInterstitialAvailable("ad_interstitial_client", 0), c.interstitial) << c.file;
        EXPECT_EQ(p.Ads().Banner, c.banner) << c.file;
    }
    // A switch that is not true or false keeps its default and says so.
    LocalPublisher& bad = Make(R"({"Ads": {"Interstitial": "yes"}, "OrderOfLevels": "{}"})");
    EXPECT_FALSE(bad.IsInterstitialAvailable("ad_interstitial_client", 0));
    EXPECT_EQ(bad.GameConfig().OrderOfLevels, "{}");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Stand, TheRewardedCardGrantsAfterItsCountdownUnlessClosedEarly) {
    LocalPublisher& p = Make();
    std::vector<bool> results;
    p.ShowRewarded("ad_rewarded_money", [&](bool earned) { results.push_back(earned); });
    PublisherOverlay* overlay = p.Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Showing(), PublisherOverlay::Card::Rewarded);
    // A second offer while the card is up ends at once, without a reward.
    p.ShowRewarded("ad_rewarded_skip", [&](bool earned) { results.push_back(earned); });
    // No step comes before this check, so the refusal must arrive during the call itself.
    EXPECT_EQ(results, std::vector<bool>{false});
    // Stops 0.2 seconds short of the countdown, then goes 0.2 seconds past it, which brackets the
    // moment of the reward.
    StepSeconds(PublisherOverlay::REWARDED_SECONDS - 0.2f);
    EXPECT_EQ(results.size(), 1u);
    StepSeconds(0.4f);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(overlay->Showing(), PublisherOverlay::Card::None);

    // Closed with a tap on its close button before the end: no reward, called once.
    p.ShowRewarded("ad_rewarded_money", [&](bool earned) { results.push_back(earned); });
    Step();
    TapOn(overlay->CardCloseButton());
    // Waits out the whole countdown, so a closed card that kept running would add a fourth result.
    StepSeconds(PublisherOverlay::REWARDED_SECONDS + 1);
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
}

TEST_F(Stand, InterstitialAndBannerShowOnlyWhenSwitchedOn) {
    LocalPublisher& off = Make();
    int closed = 0;
    off.ShowInterstitial(
        "ad_interstitial_client", [&] { ++closed; }, 0);
    off.ShowBanner();
    EXPECT_EQ(closed, 1); // nothing to show: closed at once
    EXPECT_EQ(off.Overlay(), nullptr);

    // Destroys the first publisher, so its reference must not be used from here on.
    LocalPublisher& on = Make(R"({"Ads": {"Interstitial": true, "Banner": true}})");
    on.ShowBanner();
    PublisherOverlay* overlay = on.Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->BannerShown());
    on.ShowInterstitial(
        "ad_interstitial_levelup", [&] { ++closed; }, 2);
    Step();
    EXPECT_EQ(overlay->Showing(), PublisherOverlay::Card::Interstitial);
    EXPECT_FALSE(overlay->ContinueButton()->Owner().ActiveInHierarchy()); // not before its countdown
    StepSeconds(2.1f);
    TapOn(overlay->ContinueButton());
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(overlay->Showing(), PublisherOverlay::Card::None);
    on.HideBanner();
    EXPECT_FALSE(overlay->BannerShown());
    on.ShowBanner();
    Step();
    TapOn(overlay->BannerCloseButton());
    EXPECT_FALSE(overlay->BannerShown());
}

TEST_F(Stand, AnalyticsAreJsonLinesInABoundedFile) {
    LocalPublisher& p = Make();
    p.ApplicationLoaded();
    // The context's line breaks must not reach the file, where a newline ends a record: it comes
    // out as a nested object on one line. An empty context stays an empty string.
    p.CustomEvent("ShelfBought", 1, 0, "Fruits", "{\n  \"marketLevel\": 1,\n  \"isOpened\": false\n}");
    p.SoftCurrencyIncome(12, 87, "ProductSell", "");
    p.TutorialStep("FirstProduct", "040_PriceSliderChanged");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].dump(), R"({"call":"ApplicationLoaded"})");
    EXPECT_EQ(lines[1].dump(), R"({"call":"CustomEvent","name":"ShelfBought","first":1,"second":0,"extra":"Fruits",)"
                               R"("context":{"marketLevel":1,"isOpened":false}})");
    EXPECT_EQ(lines[2].dump(),
              R"({"call":"SoftCurrencyIncome","amount":12,"balance":87,"place":"ProductSell","context":""})");
    EXPECT_EQ(lines[3].dump(), R"({"call":"TutorialStep","tutorial":"FirstProduct","step":"040_PriceSliderChanged"})");

    // A later run goes on with the same file, which rolls over to one older file at its limit.
    LocalPublisher& later = Make();
    const std::string big(1000, 'x');
    for (int i = 0; i < 300; ++i)
        later.RewardedOffer("ad_rewarded_money", big);
    EXPECT_LE(files->files[LocalPublisher::ANALYTICS_FILE].size(), LocalPublisher::ANALYTICS_LIMIT);
    EXPECT_LE(files->files[LocalPublisher::ANALYTICS_OLDER_FILE].size(), LocalPublisher::ANALYTICS_LIMIT);
    // Four earlier lines and 300 new ones make 304, so a lower count shows that rolling over
    // dropped some, while more than 150 must survive.
    const std::size_t kept = Lines().size() + Lines(LocalPublisher::ANALYTICS_OLDER_FILE).size();
    EXPECT_GT(kept, 150u);
    EXPECT_LT(kept, 304u);
    EXPECT_EQ(Lines().back()["extra"], big);
}

TEST_F(Stand, AFailedAnalyticsWriteIsToldOnceAndPlayGoesOn) {
    std::vector<std::string> warnings;
    // This sink holds a local list by reference and passes nothing on, so the previous one has to
    // be put back before the test ends.
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    LocalPublisher& p = Make();
    files->failWrites = true;
    for (int i = 0; i < 5; ++i)
        p.CustomEvent("MarketOpened", i, 0, "", "");
    files->failWrites = false;
    // Writes work again here, yet the file must stay empty: after a failure the publisher stops
    // recording, and all the lost events together give one warning.
    p.CustomEvent("MarketClosed", 1, 0, "", "");
    engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(Lines().empty());
    // Advertisements do not depend on it.
    bool earned = false;
    p.ShowRewarded("ad_rewarded_money", [&](bool e) { earned = e; });
    StepSeconds(PublisherOverlay::REWARDED_SECONDS + 0.5f);
    EXPECT_TRUE(earned);
}
