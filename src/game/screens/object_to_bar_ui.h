#pragma once

#include "engine/core/math.h"
#include "game/screens/base_ui.h"

#include <functional>

/// A screen element that flies from a start point to an end point along an arc and then calls
/// back: the wallet's flying coins.
class ObjectToBarUI final : public BaseUI {
public:
    /// Seconds of the flight.
    float duration = 0.6f;
    /// How far the arc bends sideways, as a fraction of the distance flown.
    float arc = 0.25f;

    /// Starts a flight from a screen point to a world point (on a screen canvas the two agree).
    /// `offsetByTarget` bends the arc away from the target's side of the screen; `timeOffset`
    /// seconds are skipped at the start.
    void Init(engine::Vec2 start, engine::Color color, engine::Vec3 end, bool offsetByTarget, float timeOffset,
              std::function<void()> onArrived);

private:
    engine::Routine Fly(engine::Vec2 start, engine::Vec2 end, bool offsetByTarget, float timeOffset,
                        std::function<void()> onArrived);
};
