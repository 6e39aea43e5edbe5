#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

/// Keeps its rect stuck to an edge of another rect, late in every frame.
class UILockToObject final : public engine::Component {
public:
    enum class Anchor : std::uint8_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    engine::Ref<engine::RectTransform> _target;
    /// Further offset from the edge, in canvas units.
    engine::Vec2 _targetOffset{0};
    Anchor TargetAnchor = Anchor::Top;
    /// Keep the own x or y instead of following the target on that axis.
    bool _lockX = false;
    bool _lockY = false;

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
    engine::Vec2 _offset{0};
    engine::Vec2 _position{0};
    engine::Vec2 _lastPosition{0};
};
