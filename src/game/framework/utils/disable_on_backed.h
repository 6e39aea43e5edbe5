#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

/// Removes its object one frame after its first frame.
class DisableOnBacked final : public engine::Component {
protected:
    void OnFirstFrame() override { StartRoutine(RemoveSoon()); }

private:
    engine::Routine RemoveSoon();
};
