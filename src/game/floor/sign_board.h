#pragma once

#include "engine/animation/animator.h"
#include "game/floor/base_interaction_trigger.h"

/// The open/closed sign at the door: a tap opens or closes the store. When the day clock stops
/// at the closing hour the sign closes and stays locked until the level loads again.
class SignBoard final : public BaseInteractionTrigger {
public:
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    [[nodiscard]] bool IsOpen() const { return _status; }
    void TapInteract() override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnTimeStop();
    void Play(std::string_view state);
    void UpdateGoalMarker();

    engine::Ref<engine::Animator> _animator;
    bool _status = false; ///< The sign shows open.
    bool _subscribed = false;
};
