#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/screens/base_ui.h"

#include <functional>

namespace engine {
class Graphic;
}

/// A screen element that flies from a start point to an end point along authored curves and then
/// calls back: the wallet's flying coins. Its owner hides or returns it in the callback.
class ObjectToBarUI final : public BaseUI {
public:
    /// Coloured by `Init`.
    engine::Ref<engine::Graphic> _graphic;
    /// Over the flight's progress 0..1: the share of the way flown (0 to 1), the sideways swing
    /// (0 at both ends) and the swell (0..1 towards `_maxScale`).
    engine::Curve _moveCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    engine::Curve _offsetCurve = engine::Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    engine::Curve _scaleCurve = engine::Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    /// Seconds: the shortest flight; longer ones grow with the distance.
    float _time = 1;
    /// The sideways swing as a share of the screen width.
    float _maxOffset = 0.1f;
    /// The scale at a swell of 1.
    float _maxScale = 1.2f;

    /// Starts a flight from a screen point to a point on the screen canvas. `offsetByEndTarget`
    /// swings toward the end's side instead of toward the screen's middle; `timeOffset` seconds
    /// lengthen the flight.
    void Init(engine::Vec2 position, engine::Color color, engine::Vec3 endPosition, std::function<void()> OnCheck,
              bool offsetByEndTarget, float timeOffset);

    /// Seconds a flight of that length takes on a screen of that height.
    [[nodiscard]] float Duration(float distance, float screenHeight, float timeOffset) const;

private:
    engine::Routine Fly(engine::Vec3 end, std::function<void()> onCheck, bool offsetByEndTarget, float timeOffset);
};
