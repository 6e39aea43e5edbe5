#pragma once

#include "engine/core/ref.h"
#include "platform/publisher/publisher.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace engine {
class FileStore;
}

namespace platform {

class PublisherOverlay;

/// Which kinds of advertisement the stand-in has to show.
struct AdSwitches {
    bool Rewarded = true;
    bool Interstitial = false;
    bool Banner = false;
};

/// The publisher stand-in. Everything stays on the machine:
/// - the remote texts come from an optional `publisher.json` in the data folder (members
///   "RemoteConfigData", "OrderOfLevels" and "LevelEvents", each a JSON value or a text holding
///   one); without the file every text is empty;
/// - the same file's "Ads" object switches "Rewarded" (default on), "Interstitial" and "Banner"
///   (default off); a kind that is on is always available and is shown as an overlay on its own
///   top canvas;
/// - analytics calls are appended as JSON lines to `analytics.jsonl` in the data folder, which
///   rolls over to `analytics.1.jsonl` at a fixed size; after a failed write no more lines are
///   written in this run, and the failure is logged once.
class LocalPublisher final : public Publisher {
public:
    static constexpr const char* FILE_NAME = "publisher.json";
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
    static constexpr const char* ANALYTICS_OLDER_FILE = "analytics.1.jsonl";
    /// Bytes the current analytics file may hold before it becomes the older one.
    static constexpr std::size_t ANALYTICS_LIMIT = 128 * 1024;

    /// `overlayScene`: the build index of a scene that stays loaded for the whole run, which
    /// holds the overlay; while it is not loaded the overlay goes into the active scene.
    explicit LocalPublisher(std::shared_ptr<engine::FileStore> files, int overlayScene = 0);
    ~LocalPublisher() override;

    [[nodiscard]] const PublisherGameConfig& GameConfig() override;
    [[nodiscard]] const AdSwitches& Ads();

    [[nodiscard]] bool IsRewardedAvailable(const std::string& place) override;
    [[nodiscard]] bool IsInterstitialAvailable(const std::string& place, int countdown) override;
    void ShowRewarded(const std::string& place, std::function<void(bool)> onClose) override;
    void ShowInterstitial(const std::string& place, std::function<void()> onClose, int countdown) override;
    void ShowBanner() override;
    void HideBanner() override;
    void WithdrawConsent() override;
    [[nodiscard]] bool ConsentWithdrawn() const { return _consentWithdrawn; }

    void ApplicationLoaded() override;
    void CustomEvent(const std::string& name, int first, int second, const std::string& extra,
                     const std::string& context) override;
    void TaggedCustomEvent(const std::string& name, const std::string& tag, int first, int second, int third,
                           const std::string& extra, const std::string& context) override;
    void SoftCurrencyIncome(int amount, int balance, const std::string& place, const std::string& context) override;
    void SoftCurrencySpending(int amount, int balance, const std::string& place, const std::string& context) override;
    void LevelStarted(const std::string& tag, int level, int score, const std::string& extra, int number,
                      const std::string& context) override;
    void LevelCompleted(const std::string& tag, int level, int score, const std::string& extra, int number,
                        const std::string& context) override;
    void TutorialStep(const std::string& tutorial, const std::string& step) override;
    void TutorialCompleted() override;
    void InterstitialOffer(const std::string& place, const std::string& extra) override;
    void RewardedOffer(const std::string& place, const std::string& extra) override;

    /// The overlay, once anything has been shown; null before and after its scene is gone.
    [[nodiscard]] PublisherOverlay* Overlay() const;

private:
    struct Settings;
    const Settings& Read();
    PublisherOverlay* EnsureOverlay();
    /// Appends one JSON line, rolling the file over first when it would pass the limit.
    void Track(const std::string& line);

    std::shared_ptr<engine::FileStore> _files;
    int _overlayScene;
    std::unique_ptr<Settings> _settings;
    engine::Ref<PublisherOverlay> _overlay;
    std::optional<std::string> _analytics; ///< The current file's text, read at the first line.
    bool _analyticsFailed = false;
    bool _consentWithdrawn = false;
};

} // namespace platform
