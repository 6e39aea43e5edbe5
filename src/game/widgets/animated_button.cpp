/*
 * Holds a click back for the length of the click clip: OnPointerClick starts the clip and stores
 * the event, and OnLateFrame counts the time down, hands the event to the base button and returns
 * to the idle clip.
 */
#include "game/widgets/animated_button.h"

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

void AnimatedButton::OnEnable() {
    engine::Button::OnEnable();
    if (!idleAnimation && !clickAnimation) return;
    anim = Get<engine::Animation>();
    if (!anim) anim = Owner().Add<engine::Animation>();
    if (clickAnimation) anim->AddClip(clickAnimation, clickAnimation->Name());
    if (idleAnimation) {
        anim->AddClip(idleAnimation, idleAnimation->Name());
        PlayClip(idleAnimation);
    }
}

void AnimatedButton::PlayClip(const engine::ClipPtr& clip) {
    if (!anim || !clip) return;
    anim->Stop();
    anim->Play(clip->Name());
}

void AnimatedButton::OnPointerClick(engine::PointerEventData& event) {
    if (isAnimating) return;
    if (clickAnimation && anim) {
        isAnimating = true;
        animationTime = clickAnimation->Length();
        PlayClip(clickAnimation);
        // Stored as a copy, because the event is used frames later, after the caller's reference
        // may have ended.
        cachedEventData = event;
        return;
    }
    engine::Button::OnPointerClick(event);
}

void AnimatedButton::OnLateFrame() {
    if (!isAnimating) return;
    animationTime -= GetTime().deltaTime;
    if (animationTime > 0) return;
    isAnimating = false;
    if (!cachedEventData) return;
    // The member is emptied before the base call, so handlers run with no click pending.
    engine::PointerEventData event = *cachedEventData;
    cachedEventData.reset();
    engine::Button::OnPointerClick(event);
    PlayClip(idleAnimation);
}
