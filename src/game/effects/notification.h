#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/framework/game_enums.h"

#include <functional>

namespace engine {
class Animation;
class Button;
class Image;
class RectTransform;
} // namespace engine

namespace UI::Notifications {

/// A floating popup that follows a target point, lives for a set time and then closes with its
/// clip "NotificationClose"; a tap on it closes it at once.
class Notification final : public engine::Component {
public:
    static constexpr const char* CloseClip = "NotificationClose";

    [[nodiscard]] engine::Button* Button() const { return _button.Get(); }
    [[nodiscard]] engine::Image* Icon() const { return _icon.Get(); }
    [[nodiscard]] engine::Image* NoItemIcon() const { return _noItemIcon.Get(); }

    /// Seconds left before the popup closes.
    float LifeTime = 3;
    /// Share of the way to the target per second.
    float lerpSpeed = 5;
    engine::Ref<engine::Animation> anim;
    /// The target point, copied under the popup's parent on the first frame.
    engine::Template<engine::RectTransform> lerpTargetTemplate;
    /// Called when the popup is destroyed.
    std::function<void()> OnDestroyed;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _noItemIcon;

    void Init(ProductType product, EmotionStatus emotion) {
        _product = product;
        _emotion = emotion;
    }
    [[nodiscard]] ProductType Product() const { return _product; }
    [[nodiscard]] EmotionStatus Emotion() const { return _emotion; }
    [[nodiscard]] bool Closing() const { return destroy; }
    [[nodiscard]] engine::RectTransform* LerpTarget() const { return lerpTarget.Get(); }

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> lerpTarget;
    bool destroy = false;
    ProductType _product{};
    EmotionStatus _emotion = EmotionStatus::NoEmotion;
};

} // namespace UI::Notifications
