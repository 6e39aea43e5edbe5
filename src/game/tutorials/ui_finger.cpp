#include "game/tutorials/ui_finger.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/floor/base_interactable.h"
#include "game/floor/i_tapable.h"
#include "game/floor/interaction_ray.h"
#include "game/framework/utils/frustum_utility.h"
#include "game/tutorials/instruction.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

engine::Transform* UIFinger::Target() const {
    return _targetObjectInWorld ? &_targetObjectInWorld->GetTransform() : nullptr;
}

void UIFinger::TrackObject(engine::Transform* target, const std::string& message, float distance, bool holdIdle) {
    _targetObjectInWorld = target ? &target->Owner() : nullptr;
    _canTrack = true;
    _distance = distance > 0 ? distance : std::numeric_limits<float>::max();
    SetBool("holdIdle", holdIdle);
    if (!target) {
        Hide();
    } else {
        Idle(message);
    }
}

void UIFinger::UntrackObject() {
    _canTrack = false;
    _targetObjectInWorld = nullptr;
    Hide();
}

void UIFinger::Idle(const std::string& message) {
    if (_instruction) _instruction->SetMessage(message);
    SetTrigger("Idle");
    SetBool("Show", true);
}

void UIFinger::Hide() {
    if (_instruction) {
        _instruction->SetMessage("");
        _instruction->SetAnimStatus(false);
    }
    SetTrigger("Hide");
    SetBool("Show", false);
}

void UIFinger::Swipe(const std::string& message) {
    if (_instruction) _instruction->ShowMessage(message);
    SetTrigger("Swipe");
}

void UIFinger::Drag(const std::string& message) {
    if (_instruction) _instruction->ShowMessage(message);
    SetTrigger("Drag");
}

void UIFinger::SetTrigger(const char* name) {
    if (_fingerAnimator && _fingerAnimator->IsActiveAndEnabled()) _fingerAnimator->SetTrigger(name);
}

void UIFinger::SetBool(const char* name, bool value) {
    if (_fingerAnimator && _fingerAnimator->IsActiveAndEnabled()) _fingerAnimator->SetBool(name, value);
}

void UIFinger::OnLateFrame() {
    const engine::Transform* target = Target();
    const engine::Camera* camera = engine::Camera::Main();
    if (!_canTrack || !target || !camera) return;
    // The finger goes on the middle of what takes the tap: an object's origin may lie at its
    // edge, as a hanging sign's lies at its hook.
    const auto collider = target->Owner().Get<engine::Collider>();
    const engine::Vec3 aim = collider && collider->Enabled() ? collider->WorldBounds().Center() : target->Position();
    engine::Vec3 screen(0);
    const bool inView = FrustumUtility::IsInFrustum(aim, *camera, screen);
    const engine::Vec3 offset = target->Position() - camera->GetTransform().Position();
    const float squared = glm::dot(offset, offset);
    const engine::Vec2 size = camera->TargetSize();
    const float x = std::clamp(screen.x, EDGE, std::max(EDGE, size.x - EDGE));
    const float y = std::clamp(screen.y, EDGE, std::max(EDGE, size.y - EDGE));
    const bool near = inView && squared <= NEAR_SQUARED && HoldLandsAt(target->Owner(), {x, y});
    if (_instruction) _instruction->SetAnimStatus(near && _instruction->HaveMessage());
    SetBool("Show", near && std::sqrt(squared) <= _distance);
    GetTransform().SetPosition({x, y, 0});
}

bool UIFinger::HoldLandsAt(const engine::SceneObject& target, engine::Vec2 at) {
    // A shelf takes a hold only while its unit is in interaction, and only from where the hold
    // lands on it. Beside or behind a unit its end or another shelf comes first, and the finger
    // would point at a shelf that no hold there reaches.
    const auto* holdable = FindOn<IHoldable>(&target);
    if (!holdable) return true;
    const auto* interactable = dynamic_cast<const BaseInteractable*>(holdable);
    if (interactable && !interactable->IsInInteraction()) return false;
    return HoldableAt(at, INTERACTION_REACH, InteractionMask()) == holdable;
}
