/*
 * Stands in for the publisher in tests: it turns the game's calls into text lines and answers
 * availability from maps that the test fills. Lines gather in calls, and shows and the banner's
 * hiding are copied to adRequests as well. A show runs no callback but stores it, and the test
 * calls openRewarded or openInterstitial to close the advertisement. GameConfig returns a member,
 * so a test fills in config before the code that reads it runs.
 */
#pragma once

#include "platform/publisher/publisher.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

/// A publisher that writes down every call in order, one line each ("CustomEvent|ShelfBought|1|0|
/// Fruits"), with the context of the analytics calls beside it. Availability is set per kind and
/// per placement; a shown rewarded video waits until the test closes it.
class RecordingPublisher final : public platform::Publisher {
public:
    struct Call {
        std::string line;
        // Empty for calls that have no context to give, such as banners and offers.
        std::string context;
    };

    std::vector<Call> calls;
    /// What the game asked of the advertisements, in order: interstitial availability
    /// ("InterstitialAvailable|place|countdown"), every show and the banner's hiding. The
    /// rewarded availability that widgets poll is counted in `rewardedQueries` instead.
    std::vector<std::string> adRequests;
    /// Availability queries, by placement name.
    std::map<std::string, int> rewardedQueries;
    std::map<std::string, bool> rewarded;     ///< Missing: available.
    std::map<std::string, bool> interstitial; ///< Missing: available.
    // Holds the callback of the latest rewarded show, to be called with whether the reward was
    // earned. It is empty before the first show, and calling an empty std::function throws.
    std::function<void(bool)> openRewarded;
    std::function<void()> openInterstitial;
    platform::PublisherGameConfig config;

    /// The lines whose call begins with `prefix`, in order.
    [[nodiscard]] std::vector<std::string> Lines(const std::string& prefix = "") const {
        std::vector<std::string> out;
        for (const Call& c : calls) {
            // Searching backwards from position 0 can match at the start alone, so this is a
            // prefix test. "Show" picks the three kinds of show and leaves HideBanner out; the
            // empty default picks every line.
            if (c.line.rfind(prefix, 0) == 0) out.push_back(c.line);
        }
        return out;
    }

    const platform::PublisherGameConfig& GameConfig() override { return config; }

    bool IsRewardedAvailable(const std::string& place) override {
        ++rewardedQueries[place];
        // A lookup with find leaves the map as it is. Indexing would insert false for a missing
        // placement and turn the default from available to unavailable.
        const auto it = rewarded.find(place);
        return it == rewarded.end() || it->second;
    }
    bool IsInterstitialAvailable(const std::string& place, int countdown) override {
        // Goes to adRequests alone, so a question about availability does not disturb tests that
        // compare calls.
        adRequests.push_back("InterstitialAvailable|" + place + "|" + std::to_string(countdown));
        const auto it = interstitial.find(place);
        return it == interstitial.end() || it->second;
    }
    void ShowRewarded(const std::string& place, std::function<void(bool)> onClose) override {
        Add("ShowRewarded|" + place);
        // A second show before the first is closed replaces this callback, and the first can then
        // no longer be closed.
        openRewarded = std::move(onClose);
    }
    void ShowInterstitial(const std::string& place, std::function<void()> onClose, int countdown) override {
        Add("ShowInterstitial|" + place + "|" + std::to_string(countdown));
        openInterstitial = std::move(onClose);
    }
    void ShowBanner() override { Add("ShowBanner"); }
    void HideBanner() override { Add("HideBanner"); }
    void WithdrawConsent() override { Add("WithdrawConsent"); }

    void ApplicationLoaded() override { Add("ApplicationLoaded"); }
    void CustomEvent(const std::string& name, int first, int second, const std::string& extra,
                     const std::string& context) override {
        Add("CustomEvent|" + name + "|" + std::to_string(first) + "|" + std::to_string(second) + "|" + extra, context);
    }
    void TaggedCustomEvent(const std::string& name, const std::string& tag, int first, int second, int third,
                           const std::string& extra, const std::string& context) override {
        // The extra text, which may be JSON of several lines, comes last, so the fields before it
        // can be split off by counting bars.
        Add("TaggedCustomEvent|" + name + "|" + tag + "|" + std::to_string(first) + "|" + std::to_string(second) + "|" +
                std::to_string(third) + "|" + extra,
            context);
    }
    void SoftCurrencyIncome(int amount, int balance, const std::string& place, const std::string& context) override {
        Add("SoftCurrencyIncome|" + std::to_string(amount) + "|" + std::to_string(balance) + "|" + place, context);
    }
    void SoftCurrencySpending(int amount, int balance, const std::string& place, const std::string& context) override {
        Add("SoftCurrencySpending|" + std::to_string(amount) + "|" + std::to_string(balance) + "|" + place, context);
    }
    void LevelStarted(const std::string& tag, int level, int score, const std::string& extra, int number,
                      const std::string& context) override {
        // Empty texts still take their place between the bars: no tag, level 1, score 0, no extra
        // and number 0 give "LevelStarted||1|0||0".
        Add("LevelStarted|" + tag + "|" + std::to_string(level) + "|" + std::to_string(score) + "|" + extra + "|" +
                std::to_string(number),
            context);
    }
    void LevelCompleted(const std::string& tag, int level, int score, const std::string& extra, int number,
                        const std::string& context) override {
        Add("LevelCompleted|" + tag + "|" + std::to_string(level) + "|" + std::to_string(score) + "|" + extra + "|" +
                std::to_string(number),
            context);
    }
    void TutorialStep(const std::string& tutorial, const std::string& step) override {
        Add("TutorialStep|" + tutorial + "|" + step);
    }
    void TutorialCompleted() override { Add("TutorialCompleted"); }
    void InterstitialOffer(const std::string& place, const std::string& extra) override {
        Add("InterstitialOffer|" + place + "|" + extra);
    }
    void RewardedOffer(const std::string& place, const std::string& extra) override {
        Add("RewardedOffer|" + place + "|" + extra);
    }

private:
    void Add(std::string line, std::string context = {}) {
        // Has to come before the push below, which moves the line away. The prefix "Show" covers
        // the rewarded, interstitial and banner calls.
        if (line.rfind("Show", 0) == 0 || line == "HideBanner") adRequests.push_back(line);
        calls.push_back({std::move(line), std::move(context)});
    }
};

} // namespace testing_support
