/*
 * Creates UI objects under a parent and returns the component the caller is likely to adjust
 * further. Box and Label build on Element for placement, and Disc is a Box with a fitting radius,
 * so a change to Element's anchoring moves them too.
 */
#include "content/templates/ui_kit.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/soft_box.h"
#include "engine/ui/text.h"

namespace content::ui {

using engine::Vec2;

engine::RectTransform& Element(std::string name, engine::Transform& parent, Vec2 at, Vec2 size) {
    engine::RectTransform& rect = engine::CreateUiObject(std::move(name), &parent);
    // Both anchors share one point, so the size delta is the element's full size and does not vary
    // with the parent's.
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

engine::RectTransform& Stretched(std::string name, engine::Transform& parent) {
    engine::RectTransform& rect = engine::CreateUiObject(std::move(name), &parent);
    rect.Stretch();
    return rect;
}

engine::SoftBox& Box(std::string name, engine::Transform& parent, Vec2 at, Vec2 size, engine::Color color,
                     float radius) {
    auto& box = Element(std::move(name), parent, at, size).Owner().Add<engine::SoftBox>();
    box.SetColor(color);
    box.SetRadius(radius);
    box.raycastTarget = false;
    return box;
}

engine::SoftBox& Disc(std::string name, engine::Transform& parent, Vec2 at, float diameter, engine::Color color) {
    // Half the width as corner radius rounds the square fully: a diameter of 40 gets a radius of
    // 20.
    return Box(std::move(name), parent, at, Vec2(diameter), color, diameter / 2);
}

engine::Text& Label(std::string name, engine::Transform& parent, Vec2 at, Vec2 size, std::string_view text,
                    float fontSize, engine::Color color, std::optional<engine::Color> outline, float outlineWidth) {
    auto& label = Element(std::move(name), parent, at, size).Owner().Add<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text wider than `size` runs past the box instead of wrapping.
    label.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    label.raycastTarget = false;
    // Without an outline colour, `outlineWidth` has no effect.
    if (outline) label.SetOutline(outline, outlineWidth);
    return label;
}

} // namespace content::ui
