#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/outline.h"
#include "game/floor/i_tapable.h"
#include "game/framework/utils/entity.h"

#include <vector>

/// Base of the shop objects the player handles: interaction start and finish, the interactable
/// flag and the outline highlight.
class BaseInteractable : public Drovi::Entities::Entity, public ITapable {
public:
    /// Editor data: the highlight. With `isOutlineComponent` false the outline's object is shown
    /// and hidden instead of the component.
    void SetOutline(engine::Ref<engine::Outline> outline, std::vector<engine::Ref<engine::Outline>> extra = {},
                    bool isOutlineComponent = true);

    void InteractionStart();
    void InteractionFinish();
    [[nodiscard]] bool IsInInteraction() const { return _isInInteraction; }
    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
    /// A running interaction goes on.
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    void TapInteract() override {}
    virtual void SetOutlineEnabled(bool enabled);

protected:
    void OnEnable() override;
    virtual void OnInteractionStart() = 0;
    virtual void OnInteractionFinish() = 0;

    engine::Ref<engine::Outline> _outline;
    std::vector<engine::Ref<engine::Outline>> _extraOutline;
    bool _isOutlineComponent = true;
    bool _isInInteraction = false;
    bool _isInteractable = true;
};
