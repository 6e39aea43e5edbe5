#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/screens/base_ui.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

/// A bar that shows a value from 0 to 1, and passes it on to the bars that follow it.
class UIFillBase : public BaseUI {
public:
    /// Further bars that show the same value; they must not lead back to this one.
    std::vector<engine::Ref<UIFillBase>> _additiveFills;

    virtual void UpdateFill(float value01);

protected:
    UIFillBase() = default;
};

/// The value as an image's fill amount.
class UIFillImage final : public UIFillBase {
public:
    /// Unset, the image on the same object.
    engine::Ref<engine::Image> _image;

    void UpdateFill(float value01) override;
};

/// The value as a text: `_format` with {0} replaced by the value in percent, a whole number.
class UIFillText final : public UIFillBase {
public:
    std::string _format = "{0}%";
    /// Unset, the text on the same object.
    engine::Ref<engine::Text> _text;

    void UpdateFill(float value01) override;
    /// The text for a value: 0.456 gives "46%"; values past 1 are not clamped.
    [[nodiscard]] std::string FillText(float value01) const;
};

/// The value as a rect sliding between two anchored positions.
class UIFillTransition final : public UIFillBase {
public:
    engine::Vec2 _minAnchoredPosition{0};
    engine::Vec2 _maxAnchoredPosition{0};
    /// Unset, the rect of the same object.
    engine::Ref<engine::RectTransform> _rectTransform;

    void UpdateFill(float value01) override;
};
