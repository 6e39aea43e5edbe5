/*
 * Simulates a grid of points that lags behind its image. Enabling sizes the arrays for the current
 * quality and builds the triangles. Each late frame then recomputes the resting places in world
 * space, pulls the current points towards them and hands the grid to the image. Points, targets
 * and texture coordinates share one index order.
 */
#include "game/effects/flex_image_helper_ui.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/flex_image_ui.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {
constexpr float EPSILON = 0.00001f;

engine::Vec3 Direction(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float length = glm::length(d);
    // Points that nearly coincide have no direction; zero avoids dividing by a tiny length.
    return length > EPSILON ? d / length : engine::Vec3(0);
}
} // namespace

void FlexImageHelperUI::OnEnable() {
    // The first two late frames snap the grid into place, so layout changes in that time cause no
    // stretching.
    _waitFrames = 2;
    _flexImage = Get<FlexImageUI>();
    // Two points a side is the least that forms a cell and keeps the divisor q - 1 above zero. The
    // arrays are sized here, so _quality must keep its value until the next enabling.
    const int q = std::max(_quality, 2);
    const auto side = static_cast<std::size_t>(q);
    const std::size_t count = side * side;
    _triangles.clear();
    _currentPoints.assign(count, engine::Vec3(0));
    _targetPoints.assign(count, engine::Vec3(0));
    _uv.assign(count, engine::Vec2(0));
    const auto step = static_cast<float>(q - 1);
    for (int i = 0; i < q; ++i) {
        for (int j = 0; j < q; ++j)
            _uv[static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * static_cast<std::size_t>(q)] = {
                static_cast<float>(j) / step, static_cast<float>(i) / step};
    }
    const int cells = (q - 1) * (q - 1);
    for (int k = 0; k < cells; ++k) {
        // The last point of a row starts no cell, so k / (q - 1) skips one index per finished row.
        // With q = 3, cells 0 to 3 start at points 0, 1, 3 and 4.
        const auto v = static_cast<std::uint32_t>(k + k / (q - 1));
        const auto row = static_cast<std::uint32_t>(q);
        _triangles.insert(_triangles.end(), {v, v + 1, v + row, v + row, v + 1, v + row + 1});
    }
    Reset();
}

void FlexImageHelperUI::UpdateTargets() {
    const int q = std::max(_quality, 2);
    const engine::Rect rect = Owner().Get<engine::RectTransform>()->GetRect();
    const engine::Vec2 h = rect.Size() * 0.5f;
    const auto step = static_cast<float>(q - 1);
    for (int i = 0; i < q; ++i) {
        for (int j = 0; j < q; ++j) {
            const float x = -h.x + 2 * h.x * std::clamp(static_cast<float>(j) / step, 0.0f, 1.0f);
            const float y = -h.y + 2 * h.y * std::clamp(static_cast<float>(i) / step, 0.0f, 1.0f);
            // Around the pivot, which is expected at the centre; through the transform, so that a
            // scaled canvas keeps the grid on the image.
            _targetPoints[static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * static_cast<std::size_t>(q)] =
                GetTransform().TransformPoint({x, y, 0});
        }
    }
}

void FlexImageHelperUI::Reset() {
    // Before the first enabling there is no grid to reset.
    if (_targetPoints.empty()) return;
    UpdateTargets();
    _currentPoints = _targetPoints;
    Hand();
}

void FlexImageHelperUI::Hand() {
    if (_flexImage) _flexImage->SetData(_currentPoints, _triangles, _uv);
}

void FlexImageHelperUI::OnLateFrame() {
    if (_waitFrames > 0) {
        Reset();
        --_waitFrames;
        return;
    }
    UpdateTargets();
    const engine::Vec3 centre = GetTransform().Position();
    const float dt = GetTime().deltaTime;
    for (std::size_t k = 0; k < _currentPoints.size(); ++k) {
        // The mean is taken anew for each point and so includes moves already made in this pass;
        // computing it once before the loop would change the motion.
        engine::Vec3 mean(0);
        for (const engine::Vec3& p : _currentPoints)
            mean += p;
        mean /= static_cast<float>(_currentPoints.size());
        const engine::Vec3 d1 = Direction(_currentPoints[k], mean);
        const engine::Vec3 d2 = Direction(centre, mean);
        // The dot product runs from -1 to 1 and is mapped onto the speed range. With speeds 8 and
        // 20, -1 gives 8, 0 gives 14 and 1 gives 20. While the image moves, the mean trails the
        // centre, so leading points score near 1.
        const float speed = _minMaxSpeed.x + (glm::dot(d1, d2) + 1) * (_minMaxSpeed.y - _minMaxSpeed.x) / 2;
        // The clamp prevents overshoot on long frames: 0.1 seconds at speed 20 would be 2, and
        // lands on the target instead.
        const float t = std::clamp(dt * speed, 0.0f, 1.0f);
        _currentPoints[k] += (_targetPoints[k] - _currentPoints[k]) * t;
    }
    Hand();
}
