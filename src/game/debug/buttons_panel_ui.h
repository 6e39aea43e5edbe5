#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class ButtonPanelItemUI;

/// A row of labelled buttons made from one template item; a click reports its index.
class ButtonsPanelUI final : public engine::Component {
public:
    engine::CallbackList<int> OnButtonClick;
    /// Hidden when the panel is created; its parent holds the buttons.
    engine::Ref<ButtonPanelItemUI> _originalItem;

    /// Adds one button per label, in order. They stay for the rest of the run.
    void Init(const std::vector<std::string>& labels);
    [[nodiscard]] const std::vector<engine::Ref<ButtonPanelItemUI>>& Items() const { return _items; }

protected:
    void OnCreate() override;

private:
    void Click(int index);
    std::vector<engine::Ref<ButtonPanelItemUI>> _items;
};
