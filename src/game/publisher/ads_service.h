#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/publisher/i_ads_service.h"

#include <map>
#include <random>
#include <string>
#include <string_view>

/// The publisher's advertisements as the game uses them: interstitials and rewarded videos by
/// placement name, shown a tenth of a second of game time after they are asked for, the banner,
/// and the availability of rewarded placements, polled once a second for the widgets that follow
/// it. In debug mode no interstitial and no banner is shown; rewarded videos still are.
class AdsService final : public engine::Component, public IAdsService {
public:
    using AdsPlaces = ::AdsPlaces;

    static constexpr std::string_view START_INTERSTITIAL_ID = "ad_interstitial_nextLevel";
    static constexpr std::string_view GET_SKIP_RV_ID = "ad_rewarded_get_skip_level";
    static constexpr std::string_view GET_BOOSTER_RV_ID = "ad_rewarded_get_booster";
    static constexpr std::string_view GET_MONEY_RV_ID = "ad_rewarded_money";
    static constexpr std::string_view GET_MULTIPLY_MONEY_RV_ID = "ad_rewarded_multiply_money";
    static constexpr std::string_view GET_SKIN_BUY = "ad_rewarded_get_skin";
    static constexpr std::string_view GET_KEYS = "ad_rewarded_get_keys";
    static constexpr std::string_view GET_TICKET = "ad_rewarded_get_ticket";
    static constexpr std::string_view GET_LEVEL_GIFT = "ad_rewarded_get_levelgift";
    static constexpr std::string_view GET_PLAY_HARD = "ad_rewarded_get_hard";
    /// Seconds of game time between two availability polls.
    static constexpr float CheckAdsReachabilityTime = 1.0f;
    /// Seconds of game time between a show request and the show.
    static constexpr float SHOW_DELAY = 0.1f;

    void ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback) override;
    void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) override;
    bool SubscribeOnAdsUpdateStatus(AdsPlaces place, engine::Callback<bool> callback) override;
    void UnSubscribeOnAdsUpdateStatus(AdsPlaces place, const engine::Callback<bool>& callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    [[nodiscard]] std::string AdsPlace(AdsPlaces place) const override;
    [[nodiscard]] bool GetAdsReachability(const std::string& adPlace) const override;

protected:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override;
    void OnFirstFrame() override;

private:
    engine::Routine ShowInterstitialLater(std::string place, std::function<void()> onClose);
    engine::Routine ShowRewardedLater(std::string place, std::function<void(bool)> onClose);
    engine::Routine CheckAdsReachability();
    engine::Routine StoreStateLater(std::string place, bool state);
    /// Flips a simulated availability now and then, for trying widgets without a publisher;
    /// nothing reads it.
    engine::Routine SimulateReachability();
    /// A rewarded close as a publisher would report it, for trying callers without one; the game
    /// never starts it.
    engine::Routine SimulateRewardedClosed(std::function<void(bool)> onClose);

    engine::RoutineHandle _reachabilityRoutine;
    std::map<std::string, engine::CallbackList<bool>, std::less<>> _adsReachabilityCallbacks;
    std::map<std::string, bool, std::less<>> _currentAdsReachabilityStates;
    bool _simulatedReachability = false;
    /// Its own generator, so that the simulation leaves the game's random sequence alone.
    std::minstd_rand _simulationRandom{1};
};
