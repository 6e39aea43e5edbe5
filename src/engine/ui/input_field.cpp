/*
 * Edits a line of UTF-8 text while the field has the focus. Typed input and `SetText` both end in
 * `Apply`, which cuts the text to the limit, stores it, refreshes the visuals and then notifies.
 * Focus is kept in two places, the field's own flag and the UI module's selection; `OnFrame`
 * compares them and ends the edit when the selection has moved on.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"

#include <algorithm>

namespace engine {

namespace {
// UTF-8 bytes after the first of a code point have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// Cuts `s` to at most `limit` code points, never inside one.
void CutTo(std::string& s, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // Reached at the lead byte of the first code point too many, so the cut falls between
        // characters: "aé" with limit 1 keeps one byte.
        if (count == limit) {
            s.resize(i);
            return;
        }
        ++count;
    }
}

void PopCodePoint(std::string& s) {
    // Trailing bytes go first, then the lead byte, so a two-byte "é" disappears in one step.
    while (!s.empty() && IsContinuation(s.back()))
        s.pop_back();
    if (!s.empty()) s.pop_back();
}
} // namespace

void InputField::SetText(std::string_view text) { Apply(std::string(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Apply(std::string(text), false); }

void InputField::Apply(std::string text, bool notify) {
    if (characterLimit > 0) CutTo(text, static_cast<std::size_t>(characterLimit));
    const bool changed = text != _text;
    _text = std::move(text);
    Refresh();
    // Comes after the refresh, so listeners find the visuals already up to date.
    if (changed && notify) onValueChanged.Invoke(_text);
}

bool InputField::IsFocused() const {
    const UiModule* ui = UiModule::Find();
    return _focused && ui && ui->Selected() == this;
}

void InputField::Focus() {
    if (!IsInteractable()) return;
    if (UiModule* ui = UiModule::Find()) ui->SetSelected(this);
    _focused = true;
    _blink = 0;
    Refresh();
}

void InputField::Unfocus() {
    if (!_focused) return;
    // Cleared before the calls below, so an `Unfocus` made from within them returns at once and
    // `onEndEdit` fires once.
    _focused = false;
    if (UiModule* ui = UiModule::Find(); ui && ui->Selected() == this) ui->SetSelected(nullptr);
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& /*event*/) { Focus(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (!_focused) return;
    if (!IsFocused()) {
        Unfocus(); // a press elsewhere took the focus
        return;
    }
    Application* app = Application::Current();
    const Input* input = app ? app->Module<Input>() : nullptr;
    if (input) {
        std::string text = _text;
        bool edited = false;
        if (input->GetKeyDown(Key::Backspace) && !text.empty()) {
            PopCodePoint(text);
            edited = true;
        }
        for (char c : input->TextThisFrame()) {
            if (c == '\n' || c == '\r' || c == '\t') continue;
            // Digits pass anywhere, a minus only as the first character. This filters typing
            // alone; `SetText` takes any text.
            if (contentType == ContentType::IntegerNumber && !(c >= '0' && c <= '9') && !(c == '-' && text.empty()))
                continue;
            text.push_back(c);
            edited = true;
        }
        if (edited) Apply(std::move(text), true);
        if (input->GetKeyDown(Key::Return)) {
            // A copy, as a listener may well set the text, for example to empty the field.
            const std::string submitted = _text;
            onSubmit.Invoke(submitted);
            Unfocus();
            return;
        }
    }
    _blink += GetTime().unscaledDeltaTime;
    if (auto* c = caret.Get()) {
        // With a blink time of 0.5, the caret shows at 1.2 s (step 2, even) and hides at 0.7 s
        // (step 1). Zero or less keeps it steady and avoids the division.
        const bool shown = caretBlinkTime <= 0 || static_cast<int>(_blink / caretBlinkTime) % 2 == 0;
        if (c->Enabled() != shown) c->SetEnabled(shown);
    }
}

void InputField::Refresh() {
    if (auto* t = textComponent.Get()) t->SetText(_text);
    if (auto* p = placeholder.Get()) p->SetEnabled(_text.empty());
    if (auto* c = caret.Get()) {
        c->SetEnabled(_focused);
        auto* t = textComponent.Get();
        if (_focused && t) {
            // After the last character of a left-aligned, one-line field.
            const Rect r = t->GetRectTransform().GetRect();
            const float width = std::min(t->PreferredWidth(), r.width);
            const Vec3 local = t->GetTransform().LocalPosition();
            RectTransform& cr = c->GetRectTransform();
            cr.SetAnchors(Vec2(0.5f), Vec2(0.5f));
            const RectTransform* parent = cr.ParentRect();
            // Anchored positions count from the anchor, here the parent's centre, so that centre
            // is subtracted. The sum holds when text and caret share a parent.
            const Vec2 anchor = parent ? parent->GetRect().Center() : Vec2(0);
            cr.SetAnchoredPosition(Vec2(local.x + r.x + width + 2, local.y + r.y + r.height * 0.5f) - anchor);
        }
    }
}

} // namespace engine
