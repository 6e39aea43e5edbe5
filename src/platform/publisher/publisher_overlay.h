#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class SoftBox;
class Text;
} // namespace engine

namespace platform {

/// What the publisher stand-in puts on the screen in place of real advertisements: a banner
/// along the bottom edge, and one full-screen card at a time, either an interstitial or a
/// rewarded card. It sits on its own canvas above every screen of the game; the card's veil takes
/// every touch, the banner only those on itself. Its timers run in real time, so a paused game
/// does not hold them up.
class PublisherOverlay final : public engine::Component {
public:
    /// Seconds the rewarded card counts down before it grants the reward.
    static constexpr float REWARDED_SECONDS = 3.0f;
    /// Above the game's own canvases, the loading cover included.
    static constexpr int SORTING_ORDER = 1000;

    enum class Card { None, Interstitial, Rewarded };

    /// Builds the overlay on a fresh root object; everything starts hidden.
    static PublisherOverlay& Create(engine::SceneObject& root);

    /// Shows the rewarded card for `place`; `done` hears true after the countdown, false when
    /// the card is closed before. Returns false (and calls nothing) while another card is up.
    bool ShowRewarded(const std::string& place, std::function<void(bool)> done);
    /// Shows the interstitial card; its close button appears after `countdown` seconds.
    /// Returns false (and calls nothing) while another card is up.
    bool ShowInterstitial(const std::string& place, int countdown, std::function<void()> done);
    void SetBanner(bool shown);

    [[nodiscard]] Card Showing() const { return _card; }
    [[nodiscard]] bool BannerShown() const;
    /// The card's close button, and the banner's; for tests and tools that play the overlay.
    [[nodiscard]] engine::Button* CardCloseButton() const { return _cardClose.Get(); }
    [[nodiscard]] engine::Button* BannerCloseButton() const { return _bannerClose.Get(); }
    [[nodiscard]] engine::Button* ContinueButton() const { return _continue.Get(); }
    /// The seconds left on the card's countdown.
    [[nodiscard]] float SecondsLeft() const { return _secondsLeft; }

protected:
    void OnFrame() override;

private:
    void Build();
    void Open(Card card, const std::string& place, float seconds);
    void Finish(bool rewarded);
    void Refresh();

    Card _card = Card::None;
    float _secondsLeft = 0;
    float _duration = 0;
    std::function<void(bool)> _rewardedDone;
    std::function<void()> _interstitialDone;

    engine::Ref<engine::SceneObject> _cardRoot;
    engine::Ref<engine::SceneObject> _rewardedBody;
    engine::Ref<engine::SceneObject> _interstitialBody;
    engine::Ref<engine::SceneObject> _bannerRoot;
    engine::Ref<engine::RectTransform> _window;
    engine::Ref<engine::RectTransform> _windowPlate;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Text> _placeLabel;
    engine::Ref<engine::Text> _hint;
    engine::Ref<engine::RectTransform> _barFill;
    engine::Ref<engine::Button> _cardClose;
    engine::Ref<engine::Button> _continue;
    engine::Ref<engine::Button> _bannerClose;
};

} // namespace platform
