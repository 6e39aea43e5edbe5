#include "game/floor/base_interaction_trigger.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

#include <glm/geometric.hpp>

namespace {
constexpr std::string_view PLAYER_TAG = "Player";

engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : engine::Vec3(0);
}
} // namespace

void BaseInteractionTrigger::SetTapReceiverActive(bool active) {
    if (_tapReceiver) _tapReceiver->SetEnabled(active);
}

void BaseInteractionTrigger::OnEnable() {
    _isInInteraction = false;
    SetOutlineEnabled(false);
    _isPlayerEnter = false;
    _playerGo = nullptr;
    SetTapReceiverActive(false);
    // No enter comes for a player who was already inside when the zone was switched on (it came in
    // while the zone was off, or stayed while it was off and on again): take it from the overlaps
    // that stand, or the zone would not know the player in front of it until they left and came back.
    const engine::Application* app = engine::Application::Current();
    if (const engine::PhysicsWorld* world = app ? app->Module<engine::PhysicsWorld>() : nullptr) {
        for (const auto& other : world->TriggerOverlaps(Owner())) {
            if (other && other->Owner().CompareTag(PLAYER_TAG)) _playerGo = &other->Owner();
        }
    }
}

void BaseInteractionTrigger::OnFrame() { FacingStep(); }

void BaseInteractionTrigger::FacingStep() {
    if (!_playerGo || !CanBeInteractalbe()) return;
    const engine::Transform& player = _playerGo->GetTransform();
    const engine::Vec3 f = Flat(player.Forward());
    const engine::Vec3 d = Flat(GetTransform().Position() - player.Position());
    const float dot = glm::dot(f, d);
    const float threshold = 1 - _facingTargetFactor;
    if (_isPlayerEnter && dot < threshold) {
        EndPlayerInteraction();
    } else if (!_isPlayerEnter && dot >= threshold) {
        _isPlayerEnter = true;
        if (_isInteractable) {
            _isInInteraction = true;
            SetOutlineEnabled(true);
            OnInteractionStart();
        }
    }
}

void BaseInteractionTrigger::EndPlayerInteraction() {
    _isInInteraction = false;
    _isPlayerEnter = false;
    SetOutlineEnabled(false);
    OnInteractionFinish();
}

void BaseInteractionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().CompareTag(PLAYER_TAG)) _playerGo = &other.Owner();
}

void BaseInteractionTrigger::OnTriggerExit(engine::Collider& other) {
    if (!other.Owner().CompareTag(PLAYER_TAG)) return;
    _playerGo = nullptr;
    if (_isPlayerEnter) EndPlayerInteraction();
    _isPlayerEnter = false;
}
