#pragma once

#include "game/screens/base_ui.h"

#include <functional>
#include <string>

namespace engine {
class Animation;
class Image;
class Text;
} // namespace engine

/// The day fades: the end-of-day fade-in and the start-of-day fade-out with its "DAY n" title.
class TransitionUI final : public BaseUI {
public:
    engine::Ref<engine::Image> fade;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Animation> anim; ///< Holds "DayEndFadeIn" and "DayStartFadeOut".

    [[nodiscard]] bool IsFading() const { return _isFading; }
    /// Called each time a day fade finishes.
    std::function<void()> OnFadeComplete;
    /// Length of the current clip, in seconds.
    [[nodiscard]] float FadeDuration() const;

    void ShowEndDayFadein();
    void ShowStartDayFadeOut(const std::string& titleText);

protected:
    void OnLateFrame() override;

private:
    void PlayClip(const char* name);

    bool _isFading = false;
    std::string _currentClip;
};
