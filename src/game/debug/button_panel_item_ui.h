#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

/// One button of the HUD's camera panel.
class ButtonPanelItemUI final : public engine::Component {
public:
    engine::Ref<engine::Text> _textMesh;
    engine::Ref<engine::Button> _button;

    /// Sets the label and makes `onClick` the button's only listener.
    void Init(const std::string& label, std::function<void()> onClick);
};
