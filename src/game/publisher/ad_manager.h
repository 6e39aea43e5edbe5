#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Drovi::Managers {

/// Decides which game events show which interstitial, offers the two rewarded placements the
/// game uses, and connects the settings screen's consent withdrawal to the publisher. It is
/// brought up once at start by the managers' starter and does its set-up at the first level
/// initialisation; its handlers then stay for the run.
class AdManager {
public:
    static constexpr std::string_view SHOP_AD_REWARD_PLACE = "ad_rewarded_money";
    static constexpr std::string_view SKIP_AD_REWARD_PLACE = "ad_rewarded_skip";
    static constexpr std::string_view LEVEL_UP_INTERSTITIAL_PLACE = "ad_interstitial_levelup";
    static constexpr std::string_view CLIENT_INTERSTITIAL_PLACE = "ad_interstitial_client";

    /// The store page's coin offer; `rewardedCallback` receives whether the reward was earned.
    static void ShowAddShopCoinsRewardedVideo(std::function<void(bool)> rewardedCallback);
    /// The HUD's skip button.
    static void ShowSkipForReward(std::function<void(bool)> rewardedCallback);

    /// The one-time set-up at load: hears every level initialisation.
    static void StaticInit();
    /// Forgets the set-up, so that the next run starts afresh (when the application ends).
    static void Reset();
    /// Whether the first level initialisation has wired the handlers.
    [[nodiscard]] static bool Inited() { return init; }

private:
    static void OnInit();
    static void OnLevelUpClosed();
    static void OnAllProductsCheckedOut();
    static void ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback);
    static void ShowRewardedVideo(const std::string& place, std::function<void(bool)> rewardedCallback);
    static void RevokeGDPRConsent();

    static inline bool init = false;
};

} // namespace Drovi::Managers
