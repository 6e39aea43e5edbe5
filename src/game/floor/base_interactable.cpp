/*
 * Runs the shared start and finish steps around the hooks of derived classes. The outline is set
 * before the hook runs, so a hook can override it, as BoxContainer does when the player's hands
 * are full.
 */
#include "game/floor/base_interactable.h"

#include "engine/scene/scene_object.h"

void BaseInteractable::SetOutline(engine::Ref<engine::Outline> outline, std::vector<engine::Ref<engine::Outline>> extra,
                                  bool isOutlineComponent) {
    _outline = std::move(outline);
    _extraOutline = std::move(extra);
    _isOutlineComponent = isOutlineComponent;
}

void BaseInteractable::InteractionStart() {
    if (!_isInteractable) return;
    _isInInteraction = true;
    SetOutlineEnabled(true);
    OnInteractionStart();
}

// Has no check of the interactable flag, so an object made non-interactable midway can still end
// its interaction and lose its highlight.
void BaseInteractable::InteractionFinish() {
    _isInInteraction = false;
    SetOutlineEnabled(false);
    OnInteractionFinish();
}

// Resets the state without calling the finish hook.
void BaseInteractable::OnEnable() {
    _isInInteraction = false;
    SetOutlineEnabled(false);
}

void BaseInteractable::SetOutlineEnabled(bool enabled) {
    if (!_outline) return;
    if (_isOutlineComponent) {
        _outline->SetEnabled(enabled);
        for (const auto& extra : _extraOutline) {
            if (extra) extra->SetEnabled(enabled);
        }
    } else {
        _outline->Owner().SetActive(enabled);
    }
}
