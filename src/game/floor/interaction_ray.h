#pragma once

#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

#include <cstdint>
#include <vector>

/// Metres a tap or a hold on the shop floor reaches from the eye: as far as a box at the far side
/// of the pallet looks near in a tall phone's narrow view, with the pallet's edge at the player's feet.
constexpr float INTERACTION_REACH = 5.0f;

/// The layers a tap or a hold on the shop floor lands on.
inline std::uint32_t InteractionMask() { return engine::Layers::Bit(engine::Layers::Interactive); }

/// The object a touch at a screen point lands on: a ray from the main camera, its first hit
/// within `range` on `layerMask`; the hit's body's object when the collider has one.
engine::SceneObject* InteractionRayTarget(engine::Vec2 screenPoint, float range, std::uint32_t layerMask);

/// Every object such a ray meets within `range` on `layerMask`, nearest first, in the same terms.
std::vector<engine::SceneObject*> InteractionRayTargets(engine::Vec2 screenPoint, float range, std::uint32_t layerMask);

class IHoldable;

/// What a hold pressed at a screen point takes, as the hold interactor picks it, or null.
IHoldable* HoldableAt(engine::Vec2 screenPoint, float range, std::uint32_t layerMask);

/// The first live component of `object` that is a `T` (not on parents or children), or null.
template <class T> T* FindOn(const engine::SceneObject* object) {
    if (!object) return nullptr;
    for (const auto& c : object->Components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !engine::Hooks::Destroying(*c)) return t;
    }
    return nullptr;
}
