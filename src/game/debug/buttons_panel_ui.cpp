#include "game/debug/buttons_panel_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/debug/button_panel_item_ui.h"
#include "game/framework/utils/debug.h"

void ButtonsPanelUI::OnCreate() {
    if (_originalItem) _originalItem->Owner().SetActive(false);
}

void ButtonsPanelUI::Init(const std::vector<std::string>& labels) {
    if (!_originalItem) return;
    engine::Transform* parent = _originalItem->GetTransform().Parent();
    // Every level load brings a new camera switcher: the buttons made for the one before are
    // given the new labels instead of piling up beside new ones.
    std::erase_if(_items, [](const engine::Ref<ButtonPanelItemUI>& item) { return !item; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i == _items.size()) _items.push_back(engine::Copy(*_originalItem, parent));
        ButtonPanelItemUI& item = *_items[i];
        const int index = static_cast<int>(i);
        item.Init(labels[i], [this, index] { Click(index); });
        item.Owner().SetActive(true);
    }
    for (std::size_t i = labels.size(); i < _items.size(); ++i)
        _items[i]->Owner().SetActive(false);
}

void ButtonsPanelUI::Click(int index) {
    Debug::Log(std::to_string(index));
    OnButtonClick.Invoke(index);
}
