#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

class FlexImageUI;

/// Moves the grid of a `FlexImageUI`: each grid point follows its resting place with a lag, faster
/// on the side the image moves towards and slower on the far side, so the image stretches while
/// it moves and settles when it stops. Points are kept in world space.
class FlexImageHelperUI final : public engine::Component {
public:
    /// Grid points per side; at least 2.
    int _quality = 2;
    /// Follow speed of the trailing and the leading points, per second.
    engine::Vec2 _minMaxSpeed{8, 20};

    /// Puts every point at its resting place and hands the grid to the image.
    void Reset();
    [[nodiscard]] const std::vector<engine::Vec3>& CurrentPoints() const { return _currentPoints; }
    [[nodiscard]] const std::vector<std::uint32_t>& Triangles() const { return _triangles; }

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void UpdateTargets();
    void Hand();

    std::vector<engine::Vec3> _currentPoints; ///< Row-major: index = column + row × quality.
    std::vector<engine::Vec3> _targetPoints;
    std::vector<engine::Vec2> _uv;
    std::vector<std::uint32_t> _triangles;
    engine::Ref<FlexImageUI> _flexImage;
    int _waitFrames = 0;
};
