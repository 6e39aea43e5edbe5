#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/framework/tweens/tween.h"

#include <functional>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

/// The loading fade.
class ITransitionController {
public:
    virtual ~ITransitionController() = default;
    /// Covers the screen, calls `callback`, and uncovers it again.
    virtual void Transition(std::function<void()> callback, float duration) = 0;
    /// The routine that covers (`show`) or uncovers the screen; the caller runs and waits on it.
    virtual engine::Routine Show(bool show, float duration) = 0;
};

/// The loading bar: its fill's width shows a value from 0 to 1.
class ProgressBar final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _progressImage;
    float initWidth = 0; ///< Width of the full bar, in reference units.

    void SetValue(float value);
    [[nodiscard]] float Value() const;
};

/// Covers the screen with an opaque image while a level loads, a loading bar creeping forward,
/// and uncovers it once the level is ready, completing the bar first.
class TransitionController final : public engine::Component,
                                   public ITransitionController,
                                   public Drovi::Tweens::ITweenable {
public:
    engine::Ref<engine::Image> TransitionImage;
    engine::Ref<ProgressBar> Bar;

    void Transition(std::function<void()> callback, float duration) override;
    engine::Routine Show(bool show, float duration) override;
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }

protected:
    void OnCreate() override;

private:
    engine::Routine Fade(float target, float duration);
    engine::Routine ShowRoutine(float duration);
    engine::Routine HideRoutine(float duration);
    engine::Routine ProgressBarRoutine();
    engine::Routine TransitionRoutine(std::function<void()> callback, float duration);
    void SetAlpha(float alpha);
    [[nodiscard]] float Alpha() const;

    engine::RoutineHandle progressBarRoutine;
};
