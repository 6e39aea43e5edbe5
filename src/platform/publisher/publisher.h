#pragma once

#include <functional>
#include <string>

namespace platform {

/// The game configuration that the publisher delivers: three remote texts, each JSON or empty.
struct PublisherGameConfig {
    std::string RemoteConfigData;
    std::string OrderOfLevels;
    std::string LevelEvents;
};

/// The publisher's services as the game sees them: the remote configuration, advertisements by
/// placement name, advertising consent and analytics. Every call is made and answered on the main
/// thread; a close callback may come in a later frame. The game runs with a local stand-in that
/// never uses the network.
class Publisher {
public:
    virtual ~Publisher() = default;
    /// The game configuration, read once and then held.
    [[nodiscard]] virtual const PublisherGameConfig& GameConfig() = 0;

    // Advertisements.
    [[nodiscard]] virtual bool IsRewardedAvailable(const std::string& place) = 0;
    /// `countdown`: seconds shown before the interstitial may be closed (the game passes 0).
    [[nodiscard]] virtual bool IsInterstitialAvailable(const std::string& place, int countdown) = 0;
    /// `onClose` is called once, with whether the reward was earned.
    virtual void ShowRewarded(const std::string& place, std::function<void(bool)> onClose) = 0;
    virtual void ShowInterstitial(const std::string& place, std::function<void()> onClose, int countdown) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Withdraws the player's consent to personalised advertising.
    virtual void WithdrawConsent() = 0;

    // Analytics. `context` is a JSON text describing the game at that moment, or empty.
    virtual void ApplicationLoaded() = 0;
    virtual void CustomEvent(const std::string& name, int first, int second, const std::string& extra,
                             const std::string& context) = 0;
    virtual void TaggedCustomEvent(const std::string& name, const std::string& tag, int first, int second, int third,
                                   const std::string& extra, const std::string& context) = 0;
    virtual void SoftCurrencyIncome(int amount, int balance, const std::string& place, const std::string& context) = 0;
    virtual void SoftCurrencySpending(int amount, int balance, const std::string& place,
                                      const std::string& context) = 0;
    virtual void LevelStarted(const std::string& tag, int level, int score, const std::string& extra, int number,
                              const std::string& context) = 0;
    virtual void LevelCompleted(const std::string& tag, int level, int score, const std::string& extra, int number,
                                const std::string& context) = 0;
    virtual void TutorialStep(const std::string& tutorial, const std::string& step) = 0;
    virtual void TutorialCompleted() = 0;
    virtual void InterstitialOffer(const std::string& place, const std::string& extra) = 0;
    virtual void RewardedOffer(const std::string& place, const std::string& extra) = 0;
};

} // namespace platform
