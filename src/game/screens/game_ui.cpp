/*
 * Registers itself as the player's HUD and turns button clicks into callbacks or global events.
 * The click handlers are attached on enable and dropped on disable. The objectives hint opens
 * through an animator flag and closes by a named timer or a tap, both of which go through the same
 * method.
 */
#include "game/screens/game_ui.h"

#include "engine/ui/rect_transform.h"
#include "game/player/joysticks.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "game/framework/events/game_events.h"
#include "game/screens/new_badge.h"

namespace {
constexpr const char* CloseHintName = "CloseFollowTheObjectives";
} // namespace

::Joysticks* GameUI::GetJoysticks() const {
    if (!Joysticks) return nullptr;
    return Joysticks->Owner().template Get<::Joysticks>().Get();
}

void GameUI::OnDestroy() {
    // The pointer is cleared only if it still names this HUD, so a newer one that has registered
    // meanwhile stays registered.
    if (IPlayerHud::Instance == this) IPlayerHud::Instance = nullptr;
}

void GameUI::OnCreate() {
    IPlayerHud::Instance = this;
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
    // Clear empties the whole list, so a click listener added to these buttons from elsewhere does
    // not outlast a disable.
    if (ProductsButton) ProductsButton->onClick.Clear();
    if (ThrowBoxButton) ThrowBoxButton->onClick.Clear();
    if (EndDayButton) EndDayButton->onClick.Clear();
    NewBadge::FinishHiding(*this, shopNewLabel, isHidingNew);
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
    // ThrowAllowed can only veto: it is not asked when the caller wants the button hidden.
    ThrowBoxButton->Owner().SetActive(status && (!ThrowAllowed || ThrowAllowed()));
}

void GameUI::ShowNewLabel(bool show) { NewBadge::Show(*this, shopNewLabel, show, isHidingNew); }

void GameUI::ShowFollowTheObjectives(bool show) {
    if (!FollowTheObjectivesAnimator) return;
    FollowTheObjectivesAnimator->Owner().SetActive(true);
    FollowTheObjectivesAnimator->SetBool("isOpen", show);
    // The pending close is dropped on every call, so reopening restarts the full time: with 4
    // seconds, a hint shown at 0 and again at 3 closes at 7.
    CancelInvoke(CloseHintName);
    if (show) Invoke(CloseHintName, followObjectivesSeconds, [this] { CloseFollowTheObjectives(); });
}

bool GameUI::IsFollowObjectivesActive() const {
    return FollowTheObjectivesAnimator && FollowTheObjectivesAnimator->GetBool("isOpen");
}
