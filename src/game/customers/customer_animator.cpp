/*
 * Passes a person's actions on to one animator as a float, triggers or a clip, and looks up its
 * hand bones. The commands fetch the animator through Animator(), which searches the children
 * again while the cache is empty, and do nothing if none is found. The hand lookups read the cache
 * alone.
 */
#include "game/customers/customer_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

void CustomerAnimator::OnCreate() { _animator = GetInChildren<engine::Animator>(); }

engine::Animator* CustomerAnimator::Animator() {
    if (!_animator) _animator = GetInChildren<engine::Animator>();
    return _animator.Get();
}

void CustomerAnimator::Walk(float speed) {
    if (engine::Animator* a = Animator()) a->SetFloat(Speed, speed);
}

void CustomerAnimator::ChooseProduct() {
    if (engine::Animator* a = Animator()) a->SetTrigger(Choose);
}

void CustomerAnimator::TakeProduct() {
    if (engine::Animator* a = Animator()) a->SetTrigger(Take);
}

void CustomerAnimator::GiveMoney(bool status) {
    if (engine::Animator* a = Animator()) a->SetTrigger(status ? HandUp : HandDown);
}

void CustomerAnimator::Enjoyed() {
    // The integer range leaves out its upper end, so the draw is 1 or 2.
    if (engine::Animator* a = Animator()) a->Play(engine::Format("Joy{0}", engine::Random::Range(1, 3)));
}

engine::Transform* CustomerAnimator::RightHand() const {
    return _animator ? _animator->Bone(RIGHT_HAND_BONE) : nullptr;
}

engine::Transform* CustomerAnimator::LeftHand() const { return _animator ? _animator->Bone(LEFT_HAND_BONE) : nullptr; }
