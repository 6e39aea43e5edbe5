#pragma once

#include "engine/core/callback.h"

#include <functional>
#include <string>

/// The rewarded placements the game can name.
enum class AdsPlaces {
    None = 0,
    SkipLevel = 1,
    GetMoney = 2,
    GetBooster = 3,
    MultiplyCoins = 4,
    GetSkin = 5,
    GetKeys = 6,
    GetTicket = 7,
    GetLevelGift = 8,
    GetPlayHardLevel = 9,
};

/// Interstitial, rewarded and banner advertisements by placement name, and the availability of
/// rewarded placements for widgets that follow it.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback) = 0;
    /// `onCloseCallback` receives whether the reward was earned; it is not called when nothing
    /// could be shown.
    virtual void ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) = 0;
    /// Follows a rewarded placement's availability: `callback` hears each change. Returns the
    /// availability known now.
    virtual bool SubscribeOnAdsUpdateStatus(AdsPlaces place, engine::Callback<bool> callback) = 0;
    /// Removes a callback equal to one subscribed (same target and function).
    virtual void UnSubscribeOnAdsUpdateStatus(AdsPlaces place, const engine::Callback<bool>& callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    [[nodiscard]] virtual std::string AdsPlace(AdsPlaces place) const = 0;
    /// Asks the publisher now whether a rewarded advertisement can be shown for that name.
    [[nodiscard]] virtual bool GetAdsReachability(const std::string& adPlace) const = 0;

    /// Hooks called just before the publisher is asked to show.
    std::function<void(const std::string&)> OnShowInterstitial;
    std::function<void(const std::string&)> OnShowRewarded;
    std::function<void(bool)> OnShowBanner;

    /// Set by the ads service component when it is created.
    static inline IAdsService* Instance = nullptr;
};
