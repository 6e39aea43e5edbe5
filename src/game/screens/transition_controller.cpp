/*
 * Fades an image over the screen and back by stepping its alpha frame by frame. `Show` hands the
 * caller one of two routines that belong together: covering starts the creeping bar and keeps its
 * handle in `progressBarRoutine`, and uncovering stops it and fills the bar from where it stands.
 * `Transition` runs a whole cover, callback and uncover by itself and leaves the bar alone.
 */
#include "game/screens/transition_controller.h"

#include "engine/core/random.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/tweens/tween_extensions.h"

#include <algorithm>

using Drovi::Tweens::TweenExtensions;
using engine::Routine;

void ProgressBar::SetValue(float value) {
    if (!_progressImage) return;
    _progressImage->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                              std::clamp(value, 0.0f, 1.0f) * initWidth);
}

float ProgressBar::Value() const {
    // Also guards the division while `initWidth` is still 0.
    if (!_progressImage || initWidth <= 0) return 0;
    return std::clamp(_progressImage->Size().x / initWidth, 0.0f, 1.0f);
}

void TransitionController::OnCreate() {
    if (TransitionImage) TransitionImage->SetEnabled(false);
    if (Bar) Bar->Owner().SetActive(false);
    // `Fade` starts from the current alpha, so the first cover needs it to be 0.
    SetAlpha(0);
}

float TransitionController::Alpha() const { return TransitionImage ? TransitionImage->GetColor().a : 0.0f; }

void TransitionController::SetAlpha(float alpha) {
    if (TransitionImage) TransitionImage->SetColor(TransitionImage->GetColor().WithAlpha(alpha));
}

Routine TransitionController::Fade(float target, float duration) {
    const float start = Alpha();
    float t = 0;
    // A duration of 0.5 gives a step of 2 per second. Zero or less gives a step so large that
    // practically any frame time completes the fade, though one frame is still awaited.
    const float step = duration > 0 ? 1.0f / duration : 1e6f;
    for (;;) {
        if (t >= 1) {
            SetAlpha(target);
            co_return;
        }
        // Unscaled time keeps the fade running when game time is slowed or stopped.
        t += step * engine::Application::Get().GetTime().unscaledDeltaTime;
        SetAlpha(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

Routine TransitionController::Show(bool show, float duration) {
    return show ? ShowRoutine(duration) : HideRoutine(duration);
}

Routine TransitionController::ShowRoutine(float duration) {
    if (TransitionImage) TransitionImage->SetEnabled(true);
    if (Bar) {
        Bar->Owner().SetActive(true);
        Bar->SetValue(0);
    }
    // Runs beside the fade and goes on after this routine has ended, until `HideRoutine` stops it
    // or its time is up.
    progressBarRoutine = StartRoutine(ProgressBarRoutine());
    co_await Fade(1, duration);
}

Routine TransitionController::HideRoutine(float duration) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    const float current = Bar ? Bar->Value() : 0.0f;
    progressBarRoutine.Stop();
    const engine::Ref<ProgressBar> bar = Bar;
    TweenExtensions::TweenTo01(*this, duration, [bar, current](float v) {
        // Maps 0..1 onto the rest of the bar: from 0.4, a `v` of 0.5 gives 0.7 and 1 gives a full
        // bar.
        if (bar) bar->SetValue(current + std::clamp(v, 0.0f, 1.0f) * (1 - current));
    });
    // The tween is not awaited, so the bar fills while the image fades over the same duration.
    co_await Fade(0, duration);
    if (Bar) Bar->Owner().SetActive(false);
    if (TransitionImage) TransitionImage->SetEnabled(false);
}

Routine TransitionController::ProgressBarRoutine() {
    // The bar creeps while the screen is covered, never past 0.85 before the uncovering completes it.
    constexpr float CAP_SECONDS = 8;
    float elapsed = 0;
    // Steps of 0.5 to 1 second make 8 to 16 rounds; the last may run past the 8 seconds.
    while (elapsed < CAP_SECONDS) {
        const float d = engine::Random::Range(0.5f, 1.0f);
        elapsed += d;
        const float current = Bar ? Bar->Value() : 0.0f;
        const engine::Ref<ProgressBar> bar = Bar;
        TweenExtensions::TweenTo01(*this, d, [bar, current](float v) {
            // Each step adds up to 0.3, so from 0 the bar goes to about 0.3, 0.6 and then 0.85,
            // where it stays.
            if (bar) bar->SetValue(std::clamp(current + v * 0.3f, 0.0f, 0.85f));
        });
        co_await engine::Seconds(d);
    }
}

Routine TransitionController::TransitionRoutine(std::function<void()> callback, float duration) {
    if (TransitionImage) TransitionImage->SetEnabled(true);
    co_await Fade(1, duration);
    // Called with the image at full alpha, which `Fade` sets exactly before it returns.
    if (callback) callback();
    co_await Fade(0, duration);
    if (TransitionImage) TransitionImage->SetEnabled(false);
}

void TransitionController::Transition(std::function<void()> callback, float duration) {
    StartRoutine(TransitionRoutine(std::move(callback), duration));
}
