#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

/// A rect that glides towards another rect's layout (position, size, anchors, rotation, pivot)
/// and shrinks to nothing or grows to full size while it does.
class SmoothRectTransformUI final : public engine::Component {
public:
    /// Scale goes towards 0; otherwise towards 1.
    bool SmoothToZero = true;
    engine::Ref<engine::RectTransform> _targetRectTransform;
    float _followSpeed = 5; ///< Share of the way per second.

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};
