#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/ui/button.h"

#include <optional>

namespace engine {
class Animation;
}

/// A button that plays its click clip before it fires: the click goes out when the clip ends.
/// Clicks during the clip are ignored. Without clips it is an ordinary button.
class AnimatedButton final : public engine::Button {
public:
    engine::ClipPtr idleAnimation;
    engine::ClipPtr clickAnimation;

    [[nodiscard]] const engine::ClipPtr& IdleAnimation() const { return idleAnimation; }
    [[nodiscard]] const engine::ClipPtr& ClickAnimation() const { return clickAnimation; }
    [[nodiscard]] bool IsAnimating() const { return isAnimating; }

    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void PlayClip(const engine::ClipPtr& clip);

    engine::Ref<engine::Animation> anim;
    bool isAnimating = false;
    float animationTime = 0; ///< Seconds left of the click clip.
    std::optional<engine::PointerEventData> cachedEventData;
};
