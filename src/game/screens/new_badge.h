#pragma once

#include "engine/core/ref.h"

namespace engine {
class Component;
class Image;
} // namespace engine

/// The "new" badge of the HUD's shop button and of the shop's rows. It shows at once with its
/// show clip; it hides after its hide clip has played, a delayed call that its owner runs, so a
/// hidden owner hides it at once. `hiding` is the owner's flag for a hide still pending.
struct NewBadge {
    static void Show(engine::Component& owner, const engine::Ref<engine::Image>& badge, bool show, bool& hiding);
    /// Ends a pending hide now, as when the owner is switched off.
    static void FinishHiding(engine::Component& owner, const engine::Ref<engine::Image>& badge, bool& hiding);
};
