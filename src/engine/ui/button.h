#pragma once

#include "engine/core/callback.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A control that calls `onClick` when a finger that went down on it lifts over it.
class Button : public Selectable, public PointerClickHandler {
public:
    CallbackList<> onClick;
    /// What the control itself does at each click, before the listeners: its sound or its buzz.
    /// The screens clear `onClick` when they let a button go; these stay with the button.
    CallbackList<> onClickFeedback;

    void OnPointerClick(PointerEventData& event) override;
    /// The button's own click: calls the listeners when it is interactable.
    void Press();
};

} // namespace engine
