#pragma once

#include "engine/core/math.h"
#include "game/framework/utils/helper_component.h"

#include <vector>

namespace engine {
class Transform;
} // namespace engine

/// A stored local pose.
struct PositionRotation {
    engine::Vec3 Position{0};
    engine::Quat Rotation{1, 0, 0, 0};
};

/// Poses objects like a set of targets, and puts them back; an editing tool that removes itself
/// when the game runs.
class PositionsSetterHelper final : public HelperComponent {
public:
    std::vector<engine::Transform*> targetPostions;
    std::vector<engine::Transform*> objectsToPositionate;
    std::vector<PositionRotation> cachedPosition;
    bool isCached = false;

    void CachePoses();
    void Apply() override;
    void UnApply() override;

protected:
    void OnFirstFrame() override;
};
