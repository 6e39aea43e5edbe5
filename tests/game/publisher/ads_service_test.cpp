/*
 * Drives the ads service, its reward widgets and the ad manager against a recording publisher,
 * with time moved by hand. An interstitial or rewarded show waits about a tenth of a second before
 * it reaches the publisher, so the tests step the clock and then compare the recorded lines. The
 * publisher keeps the close callback of a show, and the test runs it through openRewarded or
 * openInterstitial to play the viewer's part. Widgets go another way: they follow a stored
 * availability that the service refreshes by polling.
 */
#include "engine/scene/scene_object.h"
#include "game/framework/events/events_service.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/utils/debug.h"
#include "game/publisher/ad_manager.h"
#include "game/publisher/ads_service.h"
#include "game/publisher/managers_controller.h"
#include "game/publisher/recording_publisher.h"
#include "game/publisher/reward_status.h"
#include "support/rig.h"

using Drovi::Managers::AdManager;
using Drovi::Managers::ManagersController;
using testing_support::RecordingPublisher;

namespace {

/// The ads service alone in a scene, over a recording publisher, outside debug mode.
class Ads : public testing_support::Rig {
protected:
    Ads() {
        engine::Application::AtEnd([] {
            EventsService::Reset();
            Debug::Reset();
        });
        Debug::SetEnabled(false);
        publisher = std::make_shared<RecordingPublisher>();
        app.SetDevice<platform::Publisher>(publisher);
        ads = &engine::SceneObject::Create("AdsService").Add<AdsService>();
        Step();
    }

    /// A widget that follows the store page's coin placement.
    RewardStatus& Widget() {
        // The root stays inactive until the placement and both child objects are set. Switching it
        // on brings the widget to its first state, which the tests read straight after this call
        // with no step between, so a field set later would come too late.
        engine::SceneObject& root = engine::SceneObject::Create("Reward");
        root.SetActive(false);
        auto& status = root.Add<RewardStatus>();
        status._adPlace = AdsPlaces::GetMoney;
        status._reachabilityObject = engine::SceneObject::Create("Watch", &root.GetTransform());
        status._notReachabilityObject = engine::SceneObject::Create("Later", &root.GetTransform());
        root.SetActive(true);
        return status;
    }
    // Both objects are checked, so a widget that shows both or neither satisfies neither of these
    // two helpers.
    static bool ShowsAvailable(const RewardStatus& widget) {
        return widget._reachabilityObject->ActiveSelf() && !widget._notReachabilityObject->ActiveSelf();
    }
    static bool ShowsUnavailable(const RewardStatus& widget) {
        return !widget._reachabilityObject->ActiveSelf() && widget._notReachabilityObject->ActiveSelf();
    }

    std::shared_ptr<RecordingPublisher> publisher;
    AdsService* ads = nullptr;
};

} // namespace

TEST_F(Ads, ShowsATenthOfASecondLaterWithTheHookFirstAndOnlyWhenAvailable) {
    std::vector<std::string> order;
    ads->OnShowInterstitial = [&](const std::string& place) { order.push_back("hook " + place); };
    ads->OnShowRewarded = [&](const std::string& place) { order.push_back("hook " + place); };
    int closed = 0;
    std::vector<bool> earned;
    ads->ShowInterstitial("ad_interstitial_client", [&] { ++closed; });
    ads->ShowRewarded("ad_rewarded_money", [&](bool rewarded) { earned.push_back(rewarded); });
    // 0.08 s is short of the delay and 0.04 s more makes 0.12 s, just past it, so the tenth of a
    // second is pinned from both sides.
    StepSeconds(0.08f);
    EXPECT_TRUE(publisher->calls.empty());
    StepSeconds(0.04f);
    EXPECT_EQ(order, (std::vector<std::string>{"hook ad_interstitial_client", "hook ad_rewarded_money"}));
    EXPECT_EQ(publisher->Lines(), (std::vector<std::string>{"ShowInterstitial|ad_interstitial_client|0",
                                                            "ShowRewarded|ad_rewarded_money"}));
    // The shows have been recorded but not closed. The game's callbacks run here, within these
    // calls, and the viewer's result is passed through.
    publisher->openInterstitial();
    publisher->openRewarded(true);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(earned, std::vector<bool>{true});

    // Nothing to show: no hook, no show and no callback, now or later.
    publisher->calls.clear();
    order.clear();
    // An entry of false makes a placement unavailable. One without an entry counts as available,
    // which is why the shows above needed no set-up.
    publisher->interstitial["ad_interstitial_levelup"] = false;
    publisher->rewarded["ad_rewarded_skip"] = false;
    ads->ShowInterstitial("ad_interstitial_levelup", [&] { ++closed; });
    ads->ShowRewarded("ad_rewarded_skip", [&](bool rewarded) { earned.push_back(rewarded); });
    StepSeconds(1);
    EXPECT_TRUE(publisher->calls.empty());
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(earned.size(), 1u);
}

TEST_F(Ads, DebugModeShowsNoInterstitialAndNoBannerButRewardedStill) {
    std::vector<bool> banner;
    ads->OnShowBanner = [&](bool shown) { banner.push_back(shown); };
    Debug::SetEnabled(true);
    ads->ShowInterstitial("ad_interstitial_client", nullptr);
    ads->ShowBanner();
    ads->ShowRewarded("ad_rewarded_money", nullptr);
    ads->HideBanner(); // hiding always goes through
    StepSeconds(0.2f);
    // HideBanner comes first although the rewarded video was asked for earlier: the banner call
    // acts at once, while the show waits out its delay.
    EXPECT_EQ(publisher->Lines(), (std::vector<std::string>{"HideBanner", "ShowRewarded|ad_rewarded_money"}));
    // The refused ShowBanner raised no hook either; the one false comes from HideBanner.
    EXPECT_EQ(banner, std::vector<bool>{false});

    Debug::SetEnabled(false);
    publisher->calls.clear();
    ads->ShowBanner();
    EXPECT_EQ(publisher->Lines(), std::vector<std::string>{"ShowBanner"});
    EXPECT_EQ(banner, (std::vector<bool>{false, true}));
}

TEST_F(Ads, PlacementNames) {
    // The last row is a plain number cast to the enum. Like None, it gives an empty name and not
    // an error.
    const std::vector<std::pair<AdsPlaces, std::string>> names = {
        {AdsPlaces::None, ""},
        {AdsPlaces::SkipLevel, "ad_rewarded_get_skip_level"},
        {AdsPlaces::GetMoney, "ad_rewarded_money"},
        {AdsPlaces::GetBooster, "ad_rewarded_get_booster"},
        {AdsPlaces::MultiplyCoins, "ad_rewarded_multiply_money"},
        {AdsPlaces::GetSkin, "ad_rewarded_get_skin"},
        {AdsPlaces::GetKeys, "ad_rewarded_get_keys"},
        {AdsPlaces::GetTicket, "ad_rewarded_get_ticket"},
        {AdsPlaces::GetLevelGift, "ad_rewarded_get_levelgift"},
        {AdsPlaces::GetPlayHardLevel, "ad_rewarded_get_hard"},
        {static_cast<AdsPlaces>(10), ""},
    };
    // The placement's number is printed on failure to tell the rows apart, since two of them
    // expect the same empty name.
    for (const auto& [place, name] : names)
        EXPECT_EQ(ads->AdsPlace(place), name) << static_cast<int>(place);
}

TEST_F(Ads, WidgetsShareOnePolledStateAndHearEachChangeOnce) {
    // Set before the widget exists, because switching the widget on makes the first query.
    publisher->rewarded["ad_rewarded_money"] = false;
    RewardStatus& first = Widget();
    EXPECT_TRUE(ShowsUnavailable(first));
    EXPECT_EQ(publisher->rewardedQueries["ad_rewarded_money"], 1);

    // The second widget gets the stored state without a fresh query, and the next poll puts
    // both right.
    publisher->rewarded["ad_rewarded_money"] = true;
    RewardStatus& second = Widget();
    EXPECT_EQ(publisher->rewardedQueries["ad_rewarded_money"], 1);
    EXPECT_TRUE(ShowsUnavailable(second));
    Step();
    EXPECT_TRUE(ShowsAvailable(first));
    EXPECT_TRUE(ShowsAvailable(second));
    StepSeconds(0.2f); // the new state is stored

    int heard = 0;
    const engine::Callback<bool> counter(this, 1, [&](bool) { ++heard; });
    ads->SubscribeOnAdsUpdateStatus(AdsPlaces::GetMoney, counter);
    // Three seconds cover at least one poll. The count of 0 also shows that subscribing does not
    // call back with the current state.
    StepSeconds(3);
    EXPECT_EQ(heard, 0); // no change since

    // A change is heard once; a flip there and back between two polls is not heard at all.
    publisher->rewarded["ad_rewarded_money"] = false;
    StepSeconds(3);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(ShowsUnavailable(first));
    // Waiting for the query count to rise places the test just after a poll. The flip to true and
    // back within 0.3 s then falls before the next one, and the 2 s that follow let later polls
    // see the same false as before.
    const int polls = publisher->rewardedQueries["ad_rewarded_money"];
    ASSERT_TRUE(RunUntil([&] { return publisher->rewardedQueries["ad_rewarded_money"] > polls; }, 2));
    publisher->rewarded["ad_rewarded_money"] = true;
    StepSeconds(0.3f);
    publisher->rewarded["ad_rewarded_money"] = false;
    StepSeconds(2);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(ShowsUnavailable(second));

    // An unsubscribed callback and a disabled widget hear nothing more.
    ads->UnSubscribeOnAdsUpdateStatus(AdsPlaces::GetMoney, counter);
    first.Owner().SetActive(false);
    publisher->rewarded["ad_rewarded_money"] = true;
    StepSeconds(2);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(ShowsUnavailable(first));
    EXPECT_TRUE(ShowsAvailable(second));
}

TEST_F(Ads, TheAdManagerShowsItsPlacementsFromTheFirstLevelInitialisation) {
    ManagersController::LoadMethod();
    ManagersController::LoadMethod(); // once per run: a second set-up would subscribe twice
    GameEvents::OnLevelUpClosed.Invoke();
    StepSeconds(0.2f);
    EXPECT_TRUE(publisher->calls.empty()); // not heard before the first level initialisation
    EXPECT_FALSE(AdManager::Inited());

    ServicesEvents::OnInit.Invoke();
    ServicesEvents::OnInit.Invoke();
    EXPECT_TRUE(AdManager::Inited());
    // Two level-up closings must give two shows. The repeated set-up and the repeated OnInit above
    // would give more if either added a second subscription.
    GameEvents::OnLevelUpClosed.Invoke();
    GameEvents::OnLevelUpClosed.Invoke();
    GameEvents::OnAllProductsCheckedOut.Invoke();
    StepSeconds(0.2f);
    EXPECT_EQ(publisher->Lines("Show"), (std::vector<std::string>{"ShowInterstitial|ad_interstitial_levelup|0",
                                                                  "ShowInterstitial|ad_interstitial_levelup|0",
                                                                  "ShowInterstitial|ad_interstitial_client|0"}));

    publisher->calls.clear();
    std::vector<bool> granted;
    AdManager::ShowAddShopCoinsRewardedVideo([&](bool rewarded) { granted.push_back(rewarded); });
    StepSeconds(0.2f);
    // The recorder holds just the latest close callback, so each video is closed before the next
    // one is asked for.
    publisher->openRewarded(false);
    AdManager::ShowSkipForReward([&](bool rewarded) { granted.push_back(rewarded); });
    StepSeconds(0.2f);
    publisher->openRewarded(true);
    AdManager::ShowSkipForReward(nullptr); // no callback given: the close is still handled
    StepSeconds(0.2f);
    publisher->openRewarded(true);
    EXPECT_EQ(publisher->Lines("Show"),
              (std::vector<std::string>{"ShowRewarded|ad_rewarded_money", "ShowRewarded|ad_rewarded_skip",
                                        "ShowRewarded|ad_rewarded_skip"}));
    // Two results for three videos: the third had no callback to receive its true.
    EXPECT_EQ(granted, (std::vector<bool>{false, true}));
}

TEST(Managers, StartInTheirFixedOrder) {
    std::vector<std::string> names;
    for (const auto& manager : ManagersController::GetInitializationTypes())
        names.emplace_back(manager.Name);
    // The order is alphabetical by name. The list is compared whole, so an added, dropped or moved
    // manager fails here.
    EXPECT_EQ(names,
              (std::vector<std::string>{"AdManager", "AnalyticsManager", "ManagersController", "NotificationManager"}));
    EXPECT_EQ(ManagersController::GetInitializationTypes()[2].Initialize, nullptr); // the starter has nothing to run
}
