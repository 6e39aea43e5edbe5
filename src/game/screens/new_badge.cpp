/*
 * Shows a badge at once, or hides it through a named delayed call on its owner. The caller's flag
 * is true from the request to hide until the badge is switched off, and FinishHiding acts only
 * while it is set.
 */
#include "game/screens/new_badge.h"

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace {

constexpr const char* HideNewName = "HideNewLabel";

void Hide(const engine::Ref<engine::Image>& badge, bool& hiding) {
    if (badge) badge->Owner().SetActive(false);
    hiding = false;
}

} // namespace

void NewBadge::Show(engine::Component& owner, const engine::Ref<engine::Image>& badge, bool show, bool& hiding) {
    if (!badge) return;
    const auto player = badge->Owner().Get<engine::Animation>();
    if (show) {
        badge->Owner().SetActive(true);
        if (player) player->Play("NotifyNewShow");
        return;
    }
    hiding = true;
    // Without a player or the clip's state the length stays 0, and the hide is scheduled with no
    // delay.
    float length = 0;
    if (player) {
        player->Play("NotifyNewHide");
        if (const engine::AnimationState* state = player->State("NotifyNewHide")) length = state->Length();
    }
    // A repeated hide replaces the earlier call, so the delay starts afresh.
    owner.CancelInvoke(HideNewName);
    // A hidden owner runs no delayed calls: its badge goes at once, as disabling it would do.
    if (!owner.IsActiveAndEnabled()) {
        Hide(badge, hiding);
        return;
    }
    // The flag is captured by reference, so it must outlive the pending call.
    owner.Invoke(HideNewName, length, [badge, &hiding] { Hide(badge, hiding); });
}

void NewBadge::FinishHiding(engine::Component& owner, const engine::Ref<engine::Image>& badge, bool& hiding) {
    if (!hiding) return;
    owner.CancelInvoke(HideNewName);
    Hide(badge, hiding);
}
