#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

/// One line of the debug console: the start of a message in its colour; a tap opens the whole
/// message.
class DebugUILabel final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Rect;
    int _charsCount = 20; ///< Characters shown before the line is cut.
    engine::Ref<engine::Text> _textMesh;
    engine::Ref<engine::Button> _button;

    /// Shows the message in the colour; a tap calls `onOpen` with the whole message in that colour.
    void SetText(const std::string& message, engine::Color color, std::function<void(const std::string&)> onOpen);
    [[nodiscard]] const std::string& DebugText() const { return _debugText; }
    /// The colour's eight hexadecimal digits, RRGGBBAA.
    [[nodiscard]] static std::string HexRgba(engine::Color color);
    /// The rich-text colour tag around a text.
    [[nodiscard]] static std::string Colored(std::string_view text, engine::Color color);

private:
    std::string _debugText;
};
