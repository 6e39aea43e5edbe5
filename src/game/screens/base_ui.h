#pragma once

#include "engine/scene/component.h"

/// Base of every screen. Showing and hiding always announce the change through `OnUIOpened` and
/// `OnUIClosed`, also when the screen already was in that state.
class BaseUI : public engine::Component {
public:
    /// Shows or hides the screen's own object and raises the matching event with this screen.
    virtual void SetActive(bool active);
    /// Whether the screen's own object is active (not its parents').
    [[nodiscard]] bool ActiveSelf() const;
    /// Screens are hidden when the controller creates them and at every level start.
    [[nodiscard]] virtual bool DeactivateOnInit() const { return true; }

protected:
    BaseUI() = default;
};
