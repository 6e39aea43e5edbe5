/*
 * Glides the player's camera between the till's viewpoints, one routine at a time. The moves all
 * go through MoveCamera, which starts from wherever the camera is now. MoveToBelt also frees the
 * camera from its pivot and walks the player over, while ResetToPlayer places the player first and
 * then glides to the pivot.
 */
#include "game/till/camera_mover.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/floor/move_point.h"
#include "game/player/hands_controller.h"
#include "game/player/player.h"
#include "game/till/cash_desk_interaction_trigger.h"
#include "game/till/till_amounts.h"

void CameraMover::MoveCamera(engine::Transform& viewpoint, std::function<void()> callback) {
    // Stopping comes before the player check, so a call made without a player or camera still
    // cancels the running glide.
    StopRoutine(_moveRoutine);
    Player* player = Player::Instance.Get();
    if (!player || !player->Camera) return;
    _moveRoutine = StartRoutine(Move(*player->Camera, viewpoint, std::move(callback)));
}

engine::Routine CameraMover::Move(engine::Transform& camera, engine::Transform& viewpoint,
                                  std::function<void()> callback) {
    const engine::Vec3 startPosition = camera.Position();
    const engine::Quat startRotation = camera.Rotation();
    const engine::Vec3 startScale = camera.LocalScale();
    float elapsed = 0;
    while (elapsed < MOVE_TIME) {
        elapsed += GetTime().deltaTime;
        // Clamped because the last frame usually overshoots: 0.29 s plus a 0.02 s frame gives
        // 1.03, held at 1. The viewpoint is read again each frame, so a moving one is followed.
        const float k = std::clamp(elapsed / MOVE_TIME, 0.0f, 1.0f);
        camera.SetPosition(glm::mix(startPosition, viewpoint.Position(), k));
        camera.SetRotation(TillAmounts::Nlerp(startRotation, viewpoint.Rotation(), k));
        camera.SetLocalScale(glm::mix(startScale, engine::Vec3(1), k));
        auto frame = engine::NextFrame();
        co_await frame;
    }
    // The loop waits a frame after its last step, so the pose is set once more from where the
    // viewpoint is now, before the callback runs.
    camera.SetPositionAndRotation(viewpoint.Position(), viewpoint.Rotation());
    camera.SetLocalScale(engine::Vec3(1));
    if (callback) callback();
}

void CameraMover::MoveToDefault() {
    if (_defaultCamera) MoveCamera(*_defaultCamera, nullptr);
}

void CameraMover::MoveToCash() {
    if (_cashCamera) MoveCamera(*_cashCamera, nullptr);
}

void CameraMover::MoveToCustomer() {
    if (_customerCamera) MoveCamera(*_customerCamera, nullptr);
}

void CameraMover::MoveToBelt() {
    Player* player = Player::Instance.Get();
    if (!player) return;
    // Off the pivot, the camera no longer follows the player, who is walked and turned while the
    // glide runs.
    if (player->Camera) player->Camera->SetParent(nullptr, true);
    auto trigger = Get<CashDeskInteractionTrigger>();
    if (trigger && trigger->MovePoint()) {
        // Served from beside the till, the hands (and a box carried in them, which would stand in
        // front of the register's drawer) go as for a tap on the till.
        if (!trigger->IsPlayerPlaced()) {
            if (auto hands = player->Get<HandsController>()) hands->HideHands();
        }
        const engine::Transform& point = *trigger->MovePoint();
        const engine::Ref<CashDeskInteractionTrigger>& zone = trigger;
        player->MoveAndRotateTo(point.Position(), point.Forward(), TO_BELT_WALK_TIME, [zone] {
            // The walk ends later, so the lambda keeps its own Ref and tests whether the zone
            // still exists.
            if (!zone) return;
            zone->InteractionFinish();
            zone->HoldPlaced();
        });
    }
    if (_beltCamera) MoveCamera(*_beltCamera, nullptr);
}

void CameraMover::ResetToPlayer(engine::Transform& startPoint, std::function<void()> callback) {
    Player* player = Player::Instance.Get();
    if (!player) return;
    player->GetTransform().SetPositionAndRotation(startPoint.Position(), startPoint.Rotation());
    // Without a pivot the player is still placed, but no glide starts and the callback does not
    // run.
    if (!player->CameraPlace) return;
    player->CameraPlace->SetLocalEulerAngles({FREED_PITCH, 0, 0});
    MoveCamera(*player->CameraPlace, std::move(callback));
}
