#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace engine {
class RectTransform;
class SoftBox;
} // namespace engine

/// A frame that covers its whole rect except a rectangular hole around a target box, with a
/// soft-cornered outline at the hole's edge. The hole's anchored position and size are read as
/// coordinates of the frame's own local space, so the frame is meant to have its pivot at its
/// lower-left corner. The graphic's colour is used for the frame and for the outline.
class BoxHoleUI final : public engine::Graphic {
public:
    /// The outline; found below the target box or made when the frame is first enabled.
    engine::Ref<engine::SoftBox> RoundedBox;
    /// Rect transform of the hole; made when the frame is first enabled without one.
    engine::Ref<engine::RectTransform> _targetBox;
    float _blur = 0;   ///< Softness of the outline's edge, canvas units.
    float _radius = 0; ///< Corner radius of the outline, canvas units.

    /// The hole becomes the rectangle from `min` to `max` (local coordinates).
    void SetTargetPosition(engine::Vec2 min, engine::Vec2 max);
    /// Runs the enabling step again.
    void UpdateFrame() { OnEnable(); }
    /// The name of the object that carries the outline when the frame makes it.
    static constexpr const char* OutlineName = "Outline";

protected:
    void OnEnable() override;
    void OnPopulateMesh(engine::UiMesh& mesh, engine::Vec4 color) override;

private:
    void SetUpOutline();
};
