#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <functional>
#include <string_view>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

/// One clickable label of the marker layer, anchored to a world point.
class MarkerItemUI final : public engine::Component {
public:
    engine::Ref<engine::Text> _textMesh;
    /// The looks of an interactable and of a non-interactable label.
    engine::Ref<engine::Image> _canInteract;
    engine::Ref<engine::Image> _cantInteract;

    /// Whether the layer may show the label at all.
    bool Active = true;

    void Init(int id, std::string_view text, engine::Vec3 position, engine::Vec3 offset,
              std::function<void(int)> onClick);
    void SetViewMode(bool status);

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] engine::Vec3 Position() const { return _position; }
    [[nodiscard]] engine::Vec3 Offset() const { return _offset; }
    /// Its own rect, found on first use and kept.
    [[nodiscard]] engine::RectTransform* Rect();

private:
    [[nodiscard]] engine::Button* LabelButton() const;

    engine::Ref<engine::RectTransform> _rectTransform;
    int _id = 0;
    engine::Vec3 _position{0};
    engine::Vec3 _offset{0};
};
