#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/floor/base_interactable.h"
#include "game/floor/box_container.h"

/// One place of the box storage: holds at most one box; a tap with a box in hand puts it here.
class ContainerSpawnPlace final : public BaseInteractable {
public:
    void Construct();
    void SetContainer(engine::Ref<BoxContainer> box);
    /// A destroyed box counts as none.
    [[nodiscard]] bool IsBusy() const { return static_cast<bool>(Container); }
    [[nodiscard]] engine::Vec3 Position() const { return GetTransform().Position(); }
    [[nodiscard]] engine::Quat Rotation() const { return GetTransform().Rotation(); }
    void TapInteract() override;

    engine::Ref<BoxContainer> Container;

protected:
    void OnInteractionStart() override;
    void OnInteractionFinish() override { SetOutlineEnabled(false); }

private:
    engine::Ref<engine::BoxCollider> _tapCollider;
};
