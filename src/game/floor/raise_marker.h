#pragma once

#include "engine/ui/image.h"
#include "game/economy/raise_status.h"
#include "game/floor/i_tapable.h"
#include "game/framework/tweens/tween_extensions.h"

#include <optional>

/// The cost-change marker on a price tag: up or down after the daily change, bobbing, until
/// the player sets a new price. It always faces the screen.
class RaiseMarker final : public engine::Component, public ITapable, public Drovi::Tweens::ITweenable {
public:
    void Setup(engine::Ref<engine::Image> image, std::optional<engine::Sprite> raised,
               std::optional<engine::Sprite> decreased) {
        _image = std::move(image);
        _raisedSprite = std::move(raised);
        _deacreasedSprite = std::move(decreased);
    }
    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }
    void SetStatus(RaiseStatus status);
    /// Taps through to the tag.
    void TapInteract() override;

protected:
    void OnLateFrame() override;

private:
    void StartBobbing();

    engine::Ref<engine::Image> _image;
    std::optional<engine::Sprite> _raisedSprite;
    std::optional<engine::Sprite> _deacreasedSprite;
    Drovi::Tweens::TweenPtr _idleTween;
};
