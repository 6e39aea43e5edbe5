/*
 * Joins game events and screen buttons to the ads service and the publisher. `StaticInit` listens
 * for the level initialisation, whose first occurrence adds the two interstitial handlers and the
 * consent button's action. Interstitial and rewarded requests each go through one private method,
 * which does nothing when there is no ads service.
 */
#include "game/publisher/ad_manager.h"

#include "engine/ui/button.h"
#include "game/framework/events/game_events.h"
#include "game/framework/events/services_events.h"
#include "game/framework/services/services.h"
#include "game/framework/utils/debug.h"
#include "game/publisher/i_ads_service.h"
#include "game/publisher/publisher_sdk.h"
#include "game/publisher/static_handler.h"
#include "game/screens/settings_ui.h"
#include "game/screens/ui_controller.h"
#include "platform/publisher/publisher.h"

namespace Drovi::Managers {

void AdManager::StaticInit() { Listen(ServicesEvents::OnInit, &AdManager::OnInit); }

void AdManager::Reset() { init = false; }

void AdManager::OnInit() {
    // Level initialisation recurs; without this guard each one would add the handlers again, and
    // one event would ask for several interstitials.
    if (init) return;
    init = true;
    Listen(GameEvents::OnLevelUpClosed, &AdManager::OnLevelUpClosed);
    Listen(GameEvents::OnAllProductsCheckedOut, &AdManager::OnAllProductsCheckedOut);
    if (IUIController* ui = Services::UI()) {
        if (SettingsUI& settings = ui->Get<SettingsUI>(); settings.WithdrawConcentButton) {
            settings.WithdrawConcentButton->onClick += [] { RevokeGDPRConsent(); };
        }
    }
}

void AdManager::OnLevelUpClosed() { ShowInterstitial(std::string(LEVEL_UP_INTERSTITIAL_PLACE), nullptr); }

void AdManager::OnAllProductsCheckedOut() { ShowInterstitial(std::string(CLIENT_INTERSTITIAL_PLACE), nullptr); }

void AdManager::ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback) {
    if (IAdsService* ads = Services::Ads()) ads->ShowInterstitial(place, std::move(onCloseCallback));
}

void AdManager::ShowAddShopCoinsRewardedVideo(std::function<void(bool)> rewardedCallback) {
    ShowRewardedVideo(std::string(SHOP_AD_REWARD_PLACE), std::move(rewardedCallback));
}

void AdManager::ShowSkipForReward(std::function<void(bool)> rewardedCallback) {
    ShowRewardedVideo(std::string(SKIP_AD_REWARD_PLACE), std::move(rewardedCallback));
}

void AdManager::ShowRewardedVideo(const std::string& place, std::function<void(bool)> rewardedCallback) {
    IAdsService* ads = Services::Ads();
    // The callback is not called on this path, so a caller must not wait for an answer.
    if (!ads) return;
    ads->ShowRewarded(place, [callback = std::move(rewardedCallback)](bool rewarded) {
        // Calling an empty `std::function` throws, so the test lets a caller pass none.
        if (callback) callback(rewarded);
    });
}

void AdManager::RevokeGDPRConsent() {
    if (platform::Publisher* sdk = PublisherSdk()) sdk->WithdrawConsent();
    Debug::Log("Ads: revoke GDPR consent");
}

} // namespace Drovi::Managers
