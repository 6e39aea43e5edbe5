#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/screens/base_ui.h"

namespace engine {
class RectTransform;
}

/// A mask whose window can be moved by its offsets while the content under it stays put.
class MaskMovingUI final : public BaseUI {
public:
    /// The content that stays in place.
    engine::Ref<engine::RectTransform> _childRect;

    /// The mask's lower-left and upper-right offsets from its anchors.
    void SetOffset(engine::Vec2 offsetMin, engine::Vec2 offsetMax);

protected:
    void OnLateFrame() override;

private:
    engine::RectTransform& Rect();
    engine::Ref<engine::RectTransform> _cachedRect;
};
