#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

/// A stand point for the player at a shelf unit or at the till.
class MovePoint final : public engine::Component {
public:
    void SetMarkerOffset(engine::Vec3 offset) { _markerOffset = offset; }
    [[nodiscard]] engine::Vec3 Offset() const { return _markerOffset; }
    [[nodiscard]] engine::Vec3 LookDirection() const { return GetTransform().Forward(); }

private:
    engine::Vec3 _markerOffset{0}; ///< Where the goal marker sits, metres from the point.
};
