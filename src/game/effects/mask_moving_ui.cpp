/*
 * Stretches a mask over its parent and gives the child the opposite offsets each late frame, so
 * the child stays where it was.
 */
#include "game/effects/mask_moving_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

engine::RectTransform& MaskMovingUI::Rect() {
    if (!_cachedRect) _cachedRect = Get<engine::RectTransform>();
    return *_cachedRect;
}

void MaskMovingUI::SetOffset(engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
    Rect().SetOffsetMin(offsetMin);
    Rect().SetOffsetMax(offsetMax);
}

void MaskMovingUI::OnLateFrame() {
    engine::RectTransform& mask = Rect();
    mask.SetAnchors({0, 0}, {1, 1});
    if (!_childRect) return;
    _childRect->SetAnchors({0, 0}, {1, 1});
    // A mask offset of (30, 10) becomes (-30, -10) on the child, cancelling the shift.
    _childRect->SetOffsetMin(-mask.OffsetMin());
    _childRect->SetOffsetMax(-mask.OffsetMax());
}
