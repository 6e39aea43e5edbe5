#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/floor/i_tapable.h"

namespace engine {
class Animation;
}
class CashRegister;

/// One button of the cash register, pressed on the touch: a note or a coin that drops a copy of
/// its cash into the drawer, or a command. Nominal codes: 0 clears the change given, -1 takes back
/// the last cash given, a nominal whose whole part is 100 confirms; any other value is cash worth
/// that much.
class CashButton final : public engine::Component, public ITapable {
public:
    static constexpr float CLEAR = 0;
    static constexpr float UNDO = -1;
    static constexpr float CONFIRM = 100;

    /// Editor data: the note or coin this button drops, its value or code, its press animation
    /// (taken from its own object on its first frame when left empty) and the register.
    engine::Template<engine::Component> CashObject;
    float _nominal = 0;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<CashRegister> _cashRegister;

    [[nodiscard]] float Nomianal() const { return _nominal; }
    [[nodiscard]] ::TapMode TapMode() const override { return ::TapMode::OnDown; }
    void TapInteract() override;

protected:
    void OnFirstFrame() override;
};
