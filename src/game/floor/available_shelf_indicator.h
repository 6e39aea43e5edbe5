#pragma once

#include "game/floor/arrow_indicator.h"
#include "game/framework/utils/entity.h"

class ItemStorage;

/// Shows the arrow over its shelf unit while the player carries a non-empty box whose product
/// fits on one of the unit's shelves.
class AvailableShelfIndicator final : public Drovi::Entities::Entity {
public:
    bool Enabled = true; ///< Tutorials switch the arrow off.

    virtual void ShowIndicator();
    virtual void HideIndicator();
    [[nodiscard]] virtual bool IsShowed() const { return static_cast<bool>(_indicatorInstance); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Ref<ArrowIndicator> _indicatorInstance;
    engine::Ref<ItemStorage> _parentStorage;
};
