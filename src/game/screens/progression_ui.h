#pragma once

#include "game/screens/base_ui.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class IExperienceProgress;

/// The level badge: the player's level, a fill with the progress through it and the progress as
/// a percentage. It slides its fill over 0.1 s at every gain.
class ProgressionUI final : public BaseUI {
public:
    static constexpr float SlideSeconds = 0.1f;

    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Text> _percentage;

    /// Binds the model, leaving the one bound before.
    void Construct(const std::shared_ptr<IExperienceProgress>& model);
    void UpdateInfo();

    /// "{0}%" with the progress × 100 to the nearest whole number, halves to even.
    [[nodiscard]] static std::string PercentText(float progress01);

protected:
    void OnDestroy() override;

private:
    void Unbind();
    void ExperienceAdded(float amount);
    void LevelUp();
    void Slide(float target);
    engine::Routine SlideRoutine(float target);

    std::weak_ptr<IExperienceProgress> _expirienceModel;
    engine::RoutineHandle _sliderRoutine;
};
