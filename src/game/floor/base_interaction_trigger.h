#pragma once

#include "engine/physics/collider.h"
#include "game/floor/base_interactable.h"

/// An interactable with a trigger volume: it starts its interaction by itself while the player
/// stands inside and faces it, and ends it when the player turns away or leaves.
class BaseInteractionTrigger : public BaseInteractable {
public:
    /// Cosine tolerance: the player faces the object at a horizontal cosine of 1 - this or more.
    static constexpr float DEFAULT_FACING_FACTOR = 0.08f;

    void SetTapReceiver(engine::Ref<engine::Collider> receiver) { _tapReceiver = std::move(receiver); }
    void SetFacingTargetFactor(float factor) { _facingTargetFactor = factor; }
    void SetTapReceiverActive(bool active);
    /// The collider a tap must hit to start the interaction; null without one.
    [[nodiscard]] const engine::Ref<engine::Collider>& TapReceiver() const { return _tapReceiver; }
    [[nodiscard]] bool IsPlayerEnter() const { return _isPlayerEnter; }
    [[nodiscard]] virtual bool CanBeInteractalbe() const { return true; }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnInteractionStart() override { SetTapReceiverActive(true); }
    void OnInteractionFinish() override { SetTapReceiverActive(false); }
    /// The facing test, once a frame.
    virtual void FacingStep();
    void EndPlayerInteraction();

    engine::Ref<engine::Collider> _tapReceiver;
    float _facingTargetFactor = DEFAULT_FACING_FACTOR;
    engine::Ref<engine::SceneObject> _playerGo;
    bool _isPlayerEnter = false;
};
