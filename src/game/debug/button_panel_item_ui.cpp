/*
 * Labels a button and replaces its click listener; a missing text or button is skipped.
 */
#include "game/debug/button_panel_item_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void ButtonPanelItemUI::Init(const std::string& label, std::function<void()> onClick) {
    if (_textMesh) _textMesh->SetText(label);
    if (!_button) _button = Get<engine::Button>();
    if (!_button) return;
    // Without the clear, a reused item would also run its earlier listener.
    _button->onClick.Clear();
    _button->onClick += std::move(onClick);
}
