#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/floor/i_tapable.h"

class Terminal;

/// One key of the card terminal, pressed on the touch: it sinks a little and comes back up, and
/// hands its value to the terminal (0 to 9 a digit, 10 the comma, 11 clear, 12 confirm). Outside a
/// card payment it does nothing.
class TerminalButton final : public engine::Component, public ITapable {
public:
    static constexpr float PRESS_DEPTH = 0.006f; ///< Metres along the key's local z.
    static constexpr float PRESS_TIME = 0.125f;  ///< Seconds down, and as many back up.

    /// Editor data.
    int _value = 0;

    [[nodiscard]] int Value() const { return _value; }
    [[nodiscard]] ::TapMode TapMode() const override { return ::TapMode::OnDown; }
    void TapInteract() override;
    /// Puts the key back to its rest position.
    void Prepare();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Routine Press(float duration);

    engine::RoutineHandle _moveRoutine;
    engine::Vec3 _startPos{0};
    engine::Vec3 _endPos{0};
    engine::Ref<Terminal> _terminal;
};
