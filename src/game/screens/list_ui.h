#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class Button;
}

/// A list of numbered buttons made from one template, the first child of their parent. A
/// subclass decides when to fill it and what a click means beyond announcing the index.
class ListUI : public engine::Component {
public:
    /// The index of the clicked button.
    engine::CallbackList<int> OnSelected;

    using Created = std::function<void(int index, engine::Button& button)>;

    /// Replaces every earlier copy of `buttonTemplate` by `count` new ones, indexed from `index`
    /// and named from `index + 1`; `created` sees each new button.
    virtual void InitList(engine::Button& buttonTemplate, int index, int count, const Created& created = {});

protected:
    ListUI() = default;

    void OnEnable() override = 0;
    virtual void OnButtonClick(int index, engine::Button& button);
};
