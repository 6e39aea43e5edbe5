/*
 * Passes advertisement requests on to the publisher and tells subscribers when a rewarded
 * placement becomes available or stops being so. A show request tests availability at once, then
 * starts a routine that waits, calls the matching hook and asks the publisher to show. Subscribing
 * fills two maps keyed by placement name, one of callbacks and one of last known states, and a
 * single polling routine compares those states with the publisher's answer. Every use of the
 * publisher allows for there being none.
 */
#include "game/publisher/ads_service.h"

#include "engine/core/format.h"
#include "game/framework/utils/debug.h"
#include "game/framework/utils/wait_for_updates.h"
#include "game/publisher/publisher_sdk.h"
#include "platform/publisher/publisher.h"

namespace {
/// The countdown the game passes with interstitials: none.
constexpr int NO_COUNTDOWN = 0;
} // namespace

void AdsService::OnDestroy() {
    // Another instance may have taken `Instance` in its own `OnCreate`, so only this object's
    // entry is cleared.
    if (Instance == this) Instance = nullptr;
}

void AdsService::OnFirstFrame() { StartRoutine(SimulateReachability()); }

void AdsService::ShowInterstitial(const std::string& place, std::function<void()> onCloseCallback) {
    // Neither on this path nor on the unavailable one is `onCloseCallback` called, so the game's
    // flow must not depend on it.
    if (Debug::Enabled()) return;
    platform::Publisher* sdk = PublisherSdk();
    if (sdk && sdk->IsInterstitialAvailable(place, NO_COUNTDOWN)) {
        StartRoutine(ShowInterstitialLater(place, std::move(onCloseCallback)));
    } else {
        Debug::Log("Drovi: no Interstitial avaliable for placement " + place);
    }
}

// The parameters are values because the routine outlives the call that started it; references to
// the caller's strings could dangle after the wait.
engine::Routine AdsService::ShowInterstitialLater(std::string place, std::function<void()> onClose) {
    auto wait = engine::Seconds(SHOW_DELAY);
    co_await wait;
    if (OnShowInterstitial) OnShowInterstitial(place);
    // The publisher is fetched again instead of being kept across the wait. The hook above has run
    // by now, so listeners hear of the advertisement before it is asked for.
    if (platform::Publisher* sdk = PublisherSdk()) sdk->ShowInterstitial(place, std::move(onClose), NO_COUNTDOWN);
    Debug::Log("Show insterstitial " + place);
}

void AdsService::ShowRewarded(const std::string& place, std::function<void(bool)> onCloseCallback) {
    platform::Publisher* sdk = PublisherSdk();
    if (sdk && sdk->IsRewardedAvailable(place)) {
        StartRoutine(ShowRewardedLater(place, std::move(onCloseCallback)));
    } else {
        Debug::Log("Rewarded not available " + place);
    }
}

engine::Routine AdsService::ShowRewardedLater(std::string place, std::function<void(bool)> onClose) {
    auto wait = engine::Seconds(SHOW_DELAY);
    co_await wait;
    if (OnShowRewarded) OnShowRewarded(place);
    if (platform::Publisher* sdk = PublisherSdk()) sdk->ShowRewarded(place, std::move(onClose));
    Debug::Log("Show rewarded " + place);
}

void AdsService::ShowBanner() {
    if (Debug::Enabled()) return;
    if (OnShowBanner) OnShowBanner(true);
    if (platform::Publisher* sdk = PublisherSdk()) sdk->ShowBanner();
}

void AdsService::HideBanner() {
    // There is no debug test here, so the hook is told false in debug mode too.
    if (OnShowBanner) OnShowBanner(false);
    if (platform::Publisher* sdk = PublisherSdk()) sdk->HideBanner();
}

std::string AdsService::AdsPlace(AdsPlaces place) const {
    switch (place) {
    case AdsPlaces::SkipLevel:
        return std::string(GET_SKIP_RV_ID);
    case AdsPlaces::GetMoney:
        return std::string(GET_MONEY_RV_ID);
    case AdsPlaces::GetBooster:
        return std::string(GET_BOOSTER_RV_ID);
    case AdsPlaces::MultiplyCoins:
        return std::string(GET_MULTIPLY_MONEY_RV_ID);
    case AdsPlaces::GetSkin:
        return std::string(GET_SKIN_BUY);
    case AdsPlaces::GetKeys:
        return std::string(GET_KEYS);
    case AdsPlaces::GetTicket:
        return std::string(GET_TICKET);
    case AdsPlaces::GetLevelGift:
        return std::string(GET_LEVEL_GIFT);
    case AdsPlaces::GetPlayHardLevel:
        return std::string(GET_PLAY_HARD);
    // A place without a case of its own gets an empty name.
    default:
        return {};
    }
}

bool AdsService::GetAdsReachability(const std::string& adPlace) const {
    platform::Publisher* sdk = PublisherSdk();
    return sdk && sdk->IsRewardedAvailable(adPlace);
}

bool AdsService::SubscribeOnAdsUpdateStatus(AdsPlaces place, engine::Callback<bool> callback) {
    // Stopped here and started anew below, so that one polling loop runs however many subscribers
    // there are.
    _reachabilityRoutine.Stop();
    const std::string name = AdsPlace(place);
    if (auto it = _adsReachabilityCallbacks.find(name); it != _adsReachabilityCallbacks.end()) {
        it->second.Add(std::move(callback));
    } else {
        _adsReachabilityCallbacks[name].Add(std::move(callback));
        // Only a placement's first subscriber makes the availability be read afresh; later ones
        // are given the stored state, which is the one the poll compares with.
        _currentAdsReachabilityStates[name] = GetAdsReachability(name);
    }
    _reachabilityRoutine = StartRoutine(CheckAdsReachability());
    return _currentAdsReachabilityStates[name];
}

void AdsService::UnSubscribeOnAdsUpdateStatus(AdsPlaces place, const engine::Callback<bool>& callback) {
    // Both map entries stay when the last callback goes, so the placement is still polled and a
    // later subscriber is given its stored state.
    if (auto it = _adsReachabilityCallbacks.find(AdsPlace(place)); it != _adsReachabilityCallbacks.end()) {
        it->second.Remove(callback);
    }
}

engine::Routine AdsService::CheckAdsReachability() {
    // The first check waits a frame: run at once, it would tell a new subscriber of a known
    // placement the fresh value before its subscription returns the stored one, and the
    // subscriber would keep the stale value.
    co_await engine::NextFrame();
    for (;;) {
        for (auto& [name, state] : _currentAdsReachabilityStates) {
            const bool now = GetAdsReachability(name);
            if (now == state) continue;
            if (auto it = _adsReachabilityCallbacks.find(name); it != _adsReachabilityCallbacks.end()) {
                it->second.Invoke(now);
            }
            // Stored a moment later, so a change is reported once and a flip back within the
            // polling period goes unheard.
            StartRoutine(StoreStateLater(name, now));
        }
        auto wait = engine::Seconds(CheckAdsReachabilityTime);
        co_await wait;
    }
}

engine::Routine AdsService::StoreStateLater(std::string place, bool state) {
    // The delay has to stay shorter than the polling period. At 0.1 s against 1 s the new state is
    // in place before the next poll compares; with a delay of 1.5 s that poll would still see the
    // old state and report the same change twice.
    auto wait = engine::Seconds(SHOW_DELAY);
    co_await wait;
    _currentAdsReachabilityStates[place] = state;
}

engine::Routine AdsService::SimulateReachability() {
    std::uniform_int_distribution<int> seconds(1, 2);
    for (;;) {
        // Counted in real time, so the flips go on at the same pace when game time is slowed or
        // stopped.
        auto wait = engine::RealSeconds(static_cast<float>(seconds(_simulationRandom)));
        co_await wait;
        _simulatedReachability = !_simulatedReachability;
    }
}

engine::Routine AdsService::SimulateRewardedClosed(std::function<void(bool)> onClose) {
    auto wait = WaitForUpdates(2);
    co_await std::move(wait);
    Debug::Log(engine::Format("Rewarded Closed {0}", true));
    if (onClose) onClose(true);
}
