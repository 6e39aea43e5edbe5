#pragma once

#include "engine/core/callback.h"
#include "engine/ui/selectable.h"

#include <cstdint>
#include <string>

namespace engine {

class Graphic;
class Text;

/// A one-line text box: a tap focuses it, typed text is appended, backspace removes the last
/// character, return submits and leaves it. A caret blinks after the text while focused.
class InputField final : public Selectable, public PointerClickHandler {
public:
    /// What may be typed: anything, or a whole number (digits, a minus sign only in front).
    enum class ContentType : std::uint8_t { Standard, IntegerNumber };
    /// The on-screen keyboard a phone would show; a desktop types on its own keyboard.
    enum class KeyboardType : std::uint8_t { Default, NumberPad };

    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// A thin graphic placed after the last character while focused.
    Ref<Graphic> caret;
    /// Largest number of characters (code points); 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    KeyboardType keyboardType = KeyboardType::Default;
    /// Seconds per caret blink phase.
    float caretBlinkTime = 0.5f;
    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onSubmit;
    /// Called when focus leaves the field, whatever the reason.
    CallbackList<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    /// Sets the text (cut to the limit) and notifies when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    [[nodiscard]] bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Apply(std::string text, bool notify);
    void Refresh();
    bool _focused = false;
    float _blink = 0;
    std::string _text;
};

} // namespace engine
