#pragma once

#include "game/floor/base_interaction_trigger.h"

/// The bin: a tap while the player faces it with a box drops the box into it.
class TrashCan final : public BaseInteractionTrigger {
public:
    /// Editor data: where dropped boxes fly.
    void SetContainersTarget(engine::Ref<engine::SceneObject> target) { _containersTarget = std::move(target); }
    void TapInteract() override;

protected:
    void OnInteractionStart() override;

private:
    engine::Ref<engine::SceneObject> _containersTarget;
};
