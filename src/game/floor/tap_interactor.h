#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/floor/tap_mode.h"

#include <cstdint>

class BaseUI;

/// Turns clicks and presses on the screen into taps on the shop object under them. Screens that
/// are `ITapBlockingScreen`s stop taps while shown; hiding one lets taps through a frame later.
/// A touch belongs to the screen it met: one that went down while taps were off, or that was under
/// way when a blocking screen showed, never taps the floor, however long it is held.
class TapInteractor final : public engine::Component {
public:
    void Configure(std::uint32_t layerMask, float range) {
        _layerMask = layerMask;
        _range = range;
    }
    [[nodiscard]] bool CanInteract() const { return _canInteract; }

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void OnClicked(engine::Vec2 point);
    void OnPressed(engine::Vec2 point);
    void OnUIOpened(BaseUI& screen);
    void OnUIClosed(BaseUI& screen);
    void Tap(engine::Vec2 point, TapMode phase) const;
    engine::Routine EnableNextFrame();

    std::uint32_t _layerMask = 0xffffffffu;
    float _range = 4; ///< Metres from the camera.
    bool _canInteract = false;
    bool _touchBlocked = false; ///< The touch under way met a blocking screen.
    engine::RoutineHandle _enabling;
    bool _subscribed = false;
};
