#pragma once

#include "game/player/single_stick_controller.h"

namespace Drovi::Entities {

/// One stick, tank steering: sideways turns (faster while the stick's ring drifts), up walks
/// forwards and pulling back walks backwards at 65 %. Not placed in the game.
class ClassicJoystickController final : public SingleStickController {
protected:
    void OnPressed(engine::Vec2 point) override;
    void OnHold(engine::Vec2 point) override;

private:
    void Turn();
    void Walk();

    engine::Vec2 _prevBgPos{0}; ///< Screen pixels.
};

} // namespace Drovi::Entities

using Drovi::Entities::ClassicJoystickController;
