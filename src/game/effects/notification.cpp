/*
 * Runs a popup from its first frame to its destruction. A tap only zeroes LifeTime, so it closes
 * along the same path as an expired timer. That path runs once, guarded by destroy, and delays the
 * destruction by the clip's length.
 */
#include "game/effects/notification.h"

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace UI::Notifications {

void Notification::OnFirstFrame() {
    if (_button) _button->onClick += [this] { LifeTime = 0; };
    if (lerpTargetTemplate.Valid()) {
        lerpTarget = lerpTargetTemplate.Instantiate(GetTransform().Parent());
        lerpTarget->Owner().SetActive(true);
        GetTransform().SetPosition(lerpTarget->GetTransform().Position());
    }
}

void Notification::OnLateFrame() {
    const float dt = GetTime().deltaTime;
    if (lerpTarget) {
        const engine::Vec3 own = GetTransform().Position();
        const engine::Vec3 target = lerpTarget->GetTransform().Position();
        // At speed 5, a 0.1 second frame covers half the remaining distance; the clamp stops
        // overshoot.
        GetTransform().SetPosition(own + (target - own) * std::clamp(lerpSpeed * dt, 0.0f, 1.0f));
    }
    if (LifeTime > 0) {
        LifeTime -= dt;
        return;
    }
    if (destroy) return;
    destroy = true;
    float length = 0;
    if (anim) {
        anim->Play(CloseClip);
        if (anim->Clip()) length = anim->Clip()->Length();
    }
    Invoke("Destroy", length, [this] { engine::Destroy(Owner()); });
}

void Notification::OnDestroy() {
    // The copied target is the popup's sibling, not its child, so it has to be destroyed
    // separately.
    if (lerpTarget) engine::Destroy(lerpTarget->Owner());
    if (OnDestroyed) OnDestroyed();
}

} // namespace UI::Notifications
