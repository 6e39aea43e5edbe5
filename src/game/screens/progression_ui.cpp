/*
 * Shows a bound experience model as a level number, a fill bar and a percentage. Construct only
 * subscribes to the model's events, so the first values appear when UpdateInfo is called; after
 * that, gains and level-ups start a routine that slides the bar. The model is held by a weak
 * pointer, so each method that uses it locks it first and does nothing once it has gone.
 */
#include "game/screens/progression_ui.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/utils/extension_methods.h"
#include "game/screens/experience_progress.h"

#include <algorithm>

std::string ProgressionUI::PercentText(float progress01) {
    return engine::Format("{0}%", ExtensionMethods::RoundToInt(progress01 * 100.0f));
}

void ProgressionUI::Construct(const std::shared_ptr<IExperienceProgress>& model) {
    // Without this a second call would leave the badge answering the old model as well.
    Unbind();
    _expirienceModel = model;
    if (!model) return;
    model->OnLevelUp.Add({this, &ProgressionUI::LevelUp});
    model->OnExpAdd.Add({this, &ProgressionUI::ExperienceAdded});
}

void ProgressionUI::Unbind() {
    if (const auto model = _expirienceModel.lock()) {
        model->OnLevelUp.Remove({this, &ProgressionUI::LevelUp});
        model->OnExpAdd.Remove({this, &ProgressionUI::ExperienceAdded});
    }
    _expirienceModel.reset();
}

void ProgressionUI::OnDestroy() { Unbind(); }

void ProgressionUI::UpdateInfo() {
    const auto model = _expirienceModel.lock();
    if (!model) return;
    if (_level) _level->SetText(engine::Format("{0}", model->CurrentLevel()));
    const float progress = model->CurrentProgress();
    if (_progressBar) _progressBar->SetFillAmount(progress);
    if (_percentage) _percentage->SetText(PercentText(progress));
}

void ProgressionUI::ExperienceAdded(float /*amount*/) {
    if (const auto model = _expirienceModel.lock()) Slide(model->CurrentProgress());
}

void ProgressionUI::LevelUp() {
    const auto model = _expirienceModel.lock();
    if (!model) return;
    if (_level) _level->SetText(engine::Format("{0}", model->CurrentLevel()));
    Slide(model->CurrentProgress());
}

void ProgressionUI::Slide(float target) {
    // Two slides at once would both write the bar; the new one starts from the fill already on
    // show.
    _sliderRoutine.Stop();
    _sliderRoutine = StartRoutine(SlideRoutine(target));
}

engine::Routine ProgressionUI::SlideRoutine(float target) {
    const float start = _progressBar ? _progressBar->FillAmount() : 0.0f;
    float time = 0;
    // With frames of 0.04 s the steps are 40%, 80% and, clamped from 120%, 100% of the way.
    while (time <= SlideSeconds) {
        time += GetTime().deltaTime;
        if (_progressBar)
            _progressBar->SetFillAmount(start + (target - start) * std::clamp(time / SlideSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    // The percentage changes only here, after the bar has arrived.
    if (_progressBar) _progressBar->SetFillAmount(target);
    if (_percentage) _percentage->SetText(PercentText(target));
}
