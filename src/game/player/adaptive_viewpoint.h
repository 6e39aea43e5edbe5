#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

/// Fits a camera viewpoint to the screen's shape once, on the first frame, as `AdaptiveCameraFOV`
/// fits the lens: a lens only widens on the tallest screens, and a view framed for one shape
/// stands too far back on a narrower one, or lets its edge cut what stands beside it on a wider one.
class AdaptiveViewpoint final : public engine::Component {
public:
    /// The viewpoint's local pose on screens of one shape.
    struct Shape {
        float aspectRatio = 1;       ///< Screen height over width.
        engine::Vec3 position{0};    ///< Local.
        engine::Vec3 eulerAngles{0}; ///< Local, degrees.
    };

    /// Editor data, by rising aspect ratio: a screen between two shapes takes the pose between
    /// them, one beyond either end that end's. With none, the viewpoint keeps its pose.
    std::vector<Shape> _shapes;

protected:
    void OnFirstFrame() override;
};
