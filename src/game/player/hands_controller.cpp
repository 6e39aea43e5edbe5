/*
 * Slides the hands between their resting local position and the hidden pose, keeping one tween at
 * a time. Hiding switches the constraints off before the slide begins, while showing switches them
 * on when its slide completes. Both also tell the HUD whether the throw button is wanted.
 */
#include "game/player/hands_controller.h"

#include "engine/animation/constraint.h"
#include "engine/scene/scene_object.h"
#include "game/player/player.h"
#include "game/player/player_hud.h"

#include <algorithm>
#include <glm/common.hpp>

using Drovi::Tweens::TweenExtensions;

void HandsController::OnFirstFrame() {
    // Both slides rely on this position, so it is read before any tween has moved the hands.
    if (_hands) _initialLocalPos = _hands->LocalPosition();
}

void HandsController::StopTween() {
    if (_tween) _tween->Stop();
}

void HandsController::ShowHands() {
    if (_hands) {
        engine::Transform& hands = *_hands;
        // Starting from the current position lets a show that interrupts a hide carry on from
        // where the hands are.
        const engine::Vec3 from = hands.LocalPosition();
        const engine::Vec3 to = _initialLocalPos;
        StopTween();
        _tween = TweenExtensions::TweenTo01(*this, MOVE_TIME, [&hands, from, to](float t) {
            hands.SetLocalPosition(glm::mix(from, to, std::clamp(t, 0.0f, 1.0f)));
        });
        _tween->OnComplete([this] { SetActiveConstraints(true); });
    }
    // With empty hands there is nothing to throw, so the button stays as it was.
    if (Player::Instance && Player::Instance->HasContainer() && IPlayerHud::Instance)
        IPlayerHud::Instance->SetThrowButtonActive(true);
}

void HandsController::HideHands() {
    SetActiveConstraints(false);
    StopTween();
    if (_hands && _hiddenPose) {
        engine::Transform& hands = *_hands;
        const engine::Vec3 from = _initialLocalPos;
        const engine::Vec3 to = _hiddenPose->LocalPosition();
        _tween = TweenExtensions::TweenTo01(*this, MOVE_TIME, [&hands, from, to](float t) {
            hands.SetLocalPosition(glm::mix(from, to, std::clamp(t, 0.0f, 1.0f)));
        });
    }
    if (IPlayerHud::Instance) IPlayerHud::Instance->SetThrowButtonActive(false);
}

void HandsController::SetActiveConstraints(bool status) {
    if (!_hands) return;
    for (const auto& constraint : _hands->Owner().GetAllInChildren<engine::Constraint>(true)) {
        if (constraint) constraint->SetActive(status);
    }
}
