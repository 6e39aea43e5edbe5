/*
 * Shows one value in several forms: an image's fill, a percentage text or a sliding rect. Each
 * override first calls the base, which hands the unchanged value to the additive bars, and then
 * updates its own widget, looked up on first use if unset.
 */
#include "game/widgets/ui_fill_base.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

void UIFillBase::UpdateFill(float value01) {
    for (const auto& fill : _additiveFills) {
        if (fill) fill->UpdateFill(value01);
    }
}

void UIFillImage::UpdateFill(float value01) {
    UIFillBase::UpdateFill(value01);
    if (!_image) _image = Get<engine::Image>();
    if (_image) _image->SetFillAmount(value01);
}

std::string UIFillText::FillText(float value01) const {
    const std::string number = engine::FormatNumber(static_cast<double>(value01 * 100), "0.");
    return engine::Format(_format, number);
}

void UIFillText::UpdateFill(float value01) {
    UIFillBase::UpdateFill(value01);
    if (!_text) _text = Get<engine::Text>();
    if (_text) _text->SetText(FillText(value01));
}

void UIFillTransition::UpdateFill(float value01) {
    UIFillBase::UpdateFill(value01);
    if (!_rectTransform) _rectTransform = Get<engine::RectTransform>();
    if (!_rectTransform) return;
    // Clamping keeps the rect between its two ends: from x 0 to 200, a value of 0.25 gives 50 and
    // 1.5 gives 200.
    const float t = std::clamp(value01, 0.0f, 1.0f);
    _rectTransform->SetAnchoredPosition(_minAnchoredPosition + t * (_maxAnchoredPosition - _minAnchoredPosition));
}
