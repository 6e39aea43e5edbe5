#include "game/till/cash_desk_interaction_trigger.h"

#include "engine/scene/scene_object.h"
#include "game/floor/move_point.h"
#include "game/framework/tweens/tween_extensions.h"
#include "game/player/hands_controller.h"
#include "game/player/player.h"
#include "game/till/camera_mover.h"
#include "game/till/till_amounts.h"

using Drovi::Tweens::TweenExtensions;

engine::Transform* CashDeskInteractionTrigger::MovePoint() const {
    return _movePoint ? &_movePoint->GetTransform() : nullptr;
}

void CashDeskInteractionTrigger::OnFirstFrame() { _cameraMover = Get<CameraMover>(); }

void CashDeskInteractionTrigger::OnFrame() {
    Player* player = Player::Instance.Get();
    const engine::Transform* point = MovePoint();
    _isPlayerOnMovePoint =
        player && point && glm::distance(point->Position(), player->GetTransform().Position()) < ON_POINT_DISTANCE;
    if (_tapped && !_isPlayerOnMovePoint) {
        // The player walked away from the till: give the hands back and arm the zone again.
        _tapped = false;
        if (player) {
            if (auto hands = player->Get<HandsController>()) hands->ShowHands();
        }
        if (_isInteractable) InteractionStart();
    }
    FacingStep();
}

void CashDeskInteractionTrigger::TapInteract() {
    if (!_isInInteraction) return;
    Player* player = Player::Instance.Get();
    const engine::Transform* point = MovePoint();
    if (!player || !point) return;
    // The walk would be ignored while the player is being turned (a tutorial's look at the till):
    // the zone stays armed for the next tap rather than going dead.
    if (player->IsMoving()) return;
    engine::Ref<CashDeskInteractionTrigger> self(this);
    player->MoveAndRotateTo(point->Position(), _movePoint->LookDirection(), WALK_TIME, [self] {
        if (self) self->Arrived();
    });
    if (engine::Transform* pivot = player->CameraPlace) {
        const engine::Quat from = pivot->LocalRotation();
        const float pitch =
            _cameraMover && _cameraMover->DefaultCamera() ? _cameraMover->DefaultCamera()->LocalEulerAngles().x : 0.0f;
        const engine::Quat to = engine::FromEuler({pitch, 0, 0});
        _pitchTween = TweenExtensions::TweenTo01(
            *this, WALK_TIME, [pivot, from, to](float t) { pivot->SetLocalRotation(TillAmounts::Nlerp(from, to, t)); });
    }
    if (auto hands = player->Get<HandsController>()) hands->HideHands();
    InteractionFinish();
}

void CashDeskInteractionTrigger::Arrived() {
    InteractionFinish();
    _tapped = true;
    OnPlayerPlaced.Invoke();
}
