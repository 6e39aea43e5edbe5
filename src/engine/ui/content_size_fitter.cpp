/*
 * Turns the fit chosen for one axis into a size, measuring and resizing the same rect, and leaves
 * that rect alone when the axis is unconstrained.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::Apply(int axis) {
    const Fit fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return;
    auto rt = Owner().Get<RectTransform>();
    if (!rt) return;
    const float size = fit == Fit::MinSize ? LayoutUtility::Min(*rt, axis) : LayoutUtility::Preferred(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace engine
