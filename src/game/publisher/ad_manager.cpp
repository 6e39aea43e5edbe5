#include "game/publisher/ad_manager.h"

#include "game/publisher/i_ads_service.h"

namespace Drovi::Managers {

void AdManager::ShowAddShopCoinsRewardedVideo(std::function<void(bool)> rewardedCallback) {
    ShowRewardedVideo(std::string(SHOP_AD_REWARD_PLACE), std::move(rewardedCallback));
}

void AdManager::ShowSkipForReward(std::function<void(bool)> rewardedCallback) {
    ShowRewardedVideo(std::string(SKIP_AD_REWARD_PLACE), std::move(rewardedCallback));
}

void AdManager::ShowRewardedVideo(const std::string& place, std::function<void(bool)> rewardedCallback) {
    IAdsService* ads = IAdsService::Instance;
    if (!ads) return;
    ads->ShowRewarded(place, [callback = std::move(rewardedCallback)](bool rewarded) {
        if (callback) callback(rewarded);
    });
}

} // namespace Drovi::Managers
