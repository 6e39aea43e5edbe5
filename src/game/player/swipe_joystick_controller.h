#pragma once

#include "game/player/single_stick_controller.h"

/// The stick walks and a horizontal drag anywhere turns; a finger resting near a side edge keeps
/// turning slowly. Pulling back walks backwards at 35 %. Not placed in the game.
class SwipeJoystickController final : public SingleStickController {
public:
    /// The drag per frame, as a fraction of the screen width, at which the turn boost is full.
    float _maximumJoystickDriftDelta = 0.1f;

protected:
    void OnPressed(engine::Vec2 point) override;
    void OnHold(engine::Vec2 point) override;

private:
    void Turn(engine::Vec2 p);
    void Walk();
};
