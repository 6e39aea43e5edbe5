#pragma once

#include "engine/scene/component.h"

namespace engine {

class SceneObject;

/// Fades, locks or lets touches through a whole subtree of UI at once.
class CanvasGroup final : public Component {
public:
    float alpha = 1;                 ///< Multiplies the alpha of every graphic below, 0..1.
    bool interactable = true;        ///< Controls below respond to touches.
    bool blocksRaycasts = true;      ///< Graphics below can be hit at all.
    bool ignoreParentGroups = false; ///< Groups above this one have no effect below it.

    /// Whether every enabled group from `object` up (until one that ignores its parents) lets
    /// controls be used.
    static bool AllowsInteraction(const SceneObject& object);
};

} // namespace engine
