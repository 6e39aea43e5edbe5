/*
 * Restarts the arrow's animation whenever it leaves the pool. Only the mesh child is animated, so
 * the owner's own transform stays free for ResetLocalPosition to place.
 */
#include "game/floor/arrow_indicator.h"

#include "engine/scene/scene_object.h"

using Drovi::Tweens::Ease;
using Drovi::Tweens::LoopType;
using Drovi::Tweens::TweenExtensions;

void ArrowIndicator::OnTakeFromPool() {
    Element::OnTakeFromPool();
    if (!_indicatorMesh) return;
    _indicatorMesh->SetActive(true);
    engine::Transform* mesh = &_indicatorMesh->GetTransform();
    // A reused mesh still has the pose of its last showing, so it starts again from zero size and
    // height.
    mesh->SetLocalPosition(engine::Vec3(0));
    mesh->SetLocalScale(engine::Vec3(0));
    TweenExtensions::TweenTo01(*this, GROW_TIME, [mesh](float v) { mesh->SetLocalScale(engine::Vec3(v)); });
    auto up = TweenExtensions::TweenTo01(*this, BOB_TIME,
                                         [mesh](float v) { mesh->SetLocalPosition(engine::Up * BOB_HEIGHT * v); });
    up->SetEase(Ease::InOutSine);
    auto down = TweenExtensions::TweenTo01(
        *this, BOB_TIME, [mesh](float v) { mesh->SetLocalPosition(engine::Up * BOB_HEIGHT * (1 - v)); });
    down->SetEase(Ease::InOutSine);
    // The down leg ends at height 0, where the up leg begins, so Restart repeats the 1.6 second
    // cycle without a jump.
    TweenExtensions::TweenSequence(*this, {up, down})->SetLoops(-1, LoopType::Restart);
}

void ArrowIndicator::ResetLocalPosition() { GetTransform().SetLocal(engine::Vec3(0), engine::Quat(1, 0, 0, 0)); }
