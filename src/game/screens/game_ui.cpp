#include "game/screens/game_ui.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "game/framework/events/game_events.h"

namespace {
constexpr const char* HideNewName = "HideNewLabel";
constexpr const char* CloseHintName = "CloseFollowTheObjectives";
} // namespace

void GameUI::OnCreate() {
    if (!FollowTheObjectivesAnimator) return;
    if (const auto trigger = FollowTheObjectivesAnimator->Owner().Get<engine::EventTrigger>())
        trigger->onPointerDown.Add({this, &GameUI::HintTapped});
}

void GameUI::OnEnable() {
    if (ProductsButton) ProductsButton->onClick.Add({this, &GameUI::ProductsPressed});
    if (ThrowBoxButton) ThrowBoxButton->onClick.Add({this, &GameUI::ThrowPressed});
    if (EndDayButton) EndDayButton->onClick.Add({this, &GameUI::EndDayPressed});
}

void GameUI::OnDisable() {
    if (ProductsButton) ProductsButton->onClick.Clear();
    if (ThrowBoxButton) ThrowBoxButton->onClick.Clear();
    if (EndDayButton) EndDayButton->onClick.Clear();
    if (isHidingNew) {
        CancelInvoke(HideNewName);
        HideNewLabel();
    }
}

void GameUI::EndDayPressed() {
    if (OnEndDay) OnEndDay();
}

void GameUI::ProductsPressed() {
    if (OnToggleShop) OnToggleShop();
}

void GameUI::ThrowPressed() { GameEvents::OnThrowButtonClicked.Invoke(); }

void GameUI::SetThrowButtonActive(bool status) {
    if (!ThrowBoxButton) return;
    ThrowBoxButton->Owner().SetActive(status && (!ThrowAllowed || ThrowAllowed()));
}

engine::Animation* GameUI::BadgePlayer() const {
    return shopNewLabel ? shopNewLabel->Owner().Get<engine::Animation>().Get() : nullptr;
}

void GameUI::ShowNewLabel(bool show) {
    if (!shopNewLabel) return;
    engine::Animation* player = BadgePlayer();
    if (show) {
        shopNewLabel->Owner().SetActive(true);
        if (player) player->Play("NotifyNewShow");
        return;
    }
    isHidingNew = true;
    float length = 0;
    if (player) {
        player->Play("NotifyNewHide");
        if (const engine::AnimationState* state = player->State("NotifyNewHide")) length = state->Length();
    }
    CancelInvoke(HideNewName);
    // A hidden HUD runs no delayed calls: its badge goes at once, as disabling it would do.
    if (!IsActiveAndEnabled()) {
        HideNewLabel();
        return;
    }
    Invoke(HideNewName, length, [this] { HideNewLabel(); });
}

void GameUI::HideNewLabel() {
    if (shopNewLabel) shopNewLabel->Owner().SetActive(false);
    isHidingNew = false;
}

void GameUI::ShowFollowTheObjectives(bool show) {
    if (!FollowTheObjectivesAnimator) return;
    FollowTheObjectivesAnimator->Owner().SetActive(true);
    FollowTheObjectivesAnimator->SetBool("isOpen", show);
    CancelInvoke(CloseHintName);
    if (show) Invoke(CloseHintName, followObjectivesSeconds, [this] { CloseFollowTheObjectives(); });
}

bool GameUI::IsFollowObjectivesActive() const {
    return FollowTheObjectivesAnimator && FollowTheObjectivesAnimator->GetBool("isOpen");
}
