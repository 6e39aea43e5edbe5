#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

class ProgressBar;

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace content {

/// Keeps the splash up for at least `MIN_SECONDS` and until the first level has loaded behind
/// the loading cover, then completes its bar, fades it out and removes it. The splash scene itself
/// is unloaded as soon as the first level starts loading, so on its first frame the splash's
/// canvas moves into the bootstrap scene, which stays for the whole run.
class SplashScreen final : public engine::Component {
public:
    static constexpr float MIN_SECONDS = 1.5f;  ///< Real seconds, from the splash's first frame.
    static constexpr float FADE_SECONDS = 0.3f; ///< Real seconds.
    /// Where the bar has crept to by `MIN_SECONDS`; the rest fills as the splash fades.
    static constexpr float CREEP = 0.9f;

    engine::Ref<ProgressBar> bar;
    engine::Ref<engine::Text> percent; ///< "Loading... N%".
    engine::Ref<engine::CanvasGroup> group;

protected:
    void OnFirstFrame() override;

private:
    engine::Routine Hold();
    void ShowProgress(float value);
    [[nodiscard]] static bool LevelReady();
};

} // namespace content
