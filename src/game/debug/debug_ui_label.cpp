/*
 * Wraps a message in a colour tag and shortens it for the console line, while the tap handler
 * keeps the full coloured text. The cut is made before the tag is added, so the closing tag is not
 * lost.
 */
#include "game/debug/debug_ui_label.h"

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

std::string DebugUILabel::HexRgba(engine::Color color) {
    // Clamped first, so a channel outside 0..1 still gives two digits; 0.5 becomes 127.5, rounds
    // to 128 and prints as 80.
    auto byte = [](float c) { return static_cast<int>(std::round(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return engine::Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string DebugUILabel::Colored(std::string_view text, engine::Color color) {
    return "<color=#" + HexRgba(color) + ">" + std::string(text) + "</color>";
}

void DebugUILabel::SetText(const std::string& message, engine::Color color,
                           std::function<void(const std::string&)> onOpen) {
    _debugText = message;
    if (_button) {
        const std::string full = Colored(message, color);
        _button->onClick += [onOpen = std::move(onOpen), full] {
            if (onOpen) onOpen(full);
        };
    }
    // Counted in characters (code points), so a cut never splits one.
    const auto limit = static_cast<std::size_t>(std::max(_charsCount, 0));
    std::size_t count = 0, cut = message.size();
    for (std::size_t i = 0; i < message.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted.
        if ((static_cast<unsigned char>(message[i]) & 0xC0) == 0x80) continue;
        // Reached only if a further character follows the limit: at 20, a 20-character message
        // stays whole and a 21-character one is cut.
        if (count == limit) {
            cut = i;
            break;
        }
        ++count;
    }
    const std::string shown = cut < message.size() ? message.substr(0, cut) + "...(open details)" : message;
    if (_textMesh) _textMesh->SetText(Colored(shown, color));
}
