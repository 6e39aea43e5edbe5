#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Drovi::Managers {

/// Decides which game events show which interstitial, offers the two rewarded placements the
/// game uses, and connects the settings screen's consent withdrawal to the publisher.
class AdManager {
public:
    static constexpr std::string_view SHOP_AD_REWARD_PLACE = "ad_rewarded_money";
    static constexpr std::string_view SKIP_AD_REWARD_PLACE = "ad_rewarded_skip";

    /// The store page's coin offer; `rewardedCallback` receives whether the reward was earned.
    static void ShowAddShopCoinsRewardedVideo(std::function<void(bool)> rewardedCallback);
    /// The HUD's skip button.
    static void ShowSkipForReward(std::function<void(bool)> rewardedCallback);

private:
    static void ShowRewardedVideo(const std::string& place, std::function<void(bool)> rewardedCallback);
};

} // namespace Drovi::Managers
