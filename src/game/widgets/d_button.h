#pragma once

#include "engine/ui/button.h"

#include <optional>

namespace Drovi::UI::Components {

/// A button whose click can be delayed by real-time seconds; clicks while one waits are ignored,
/// and disabling the button drops the waiting click.
class DButton final : public engine::Button {
public:
    /// Real-time seconds; 0 or less clicks at once.
    float ClickDelayInS = 0;

    void OnPointerClick(engine::PointerEventData& event) override;
    [[nodiscard]] bool ClickPending() const { return _clicked; }

protected:
    void OnDisable() override;

private:
    engine::Routine DelayedClick(engine::PointerEventData event);

    bool _clicked = false;
};

} // namespace Drovi::UI::Components
