/*
 * Shows one of two scene objects according to the last reported availability of an ad placement.
 */
#include "game/publisher/reward_status.h"

#include "engine/scene/scene_object.h"

void RewardStatus::OnEnable() {
    IAdsService* ads = IAdsService::Instance;
    if (!ads) return;
    // The subscribe call's result is applied at once, so the objects are right before any change
    // is announced.
    UpdateStatus(ads->SubscribeOnAdsUpdateStatus(_adPlace, {this, &RewardStatus::UpdateStatus}));
}

void RewardStatus::OnDisable() {
    if (IAdsService* ads = IAdsService::Instance)
        ads->UnSubscribeOnAdsUpdateStatus(_adPlace, {this, &RewardStatus::UpdateStatus});
}

void RewardStatus::UpdateStatus(bool available) {
    if (_reachabilityObject) _reachabilityObject->SetActive(available);
    if (_notReachabilityObject) _notReachabilityObject->SetActive(!available);
}
