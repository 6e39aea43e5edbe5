/*
 * Shows a price tag's raise status as a sprite that bobs on an endless tween and turns with the
 * main camera. SetStatus picks the sprite and starts or stops the motion, while OnLateFrame sets
 * the rotation of visible markers only.
 */
#include "game/floor/raise_marker.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "game/floor/price_view.h"

using Drovi::Tweens::Ease;
using Drovi::Tweens::LoopType;
using Drovi::Tweens::TweenExtensions;

namespace {
constexpr float BOB_TIME = 0.8f;     ///< Seconds up, and as many down.
constexpr float BOB_HEIGHT = 0.15f;  ///< Metres.
constexpr float MARKER_SHIFT = 3.0f; ///< Along the marker's own up, in its parent's units.
} // namespace

void RaiseMarker::SetStatus(RaiseStatus status) {
    // Runs for every status; the default case then undoes it by hiding the image and stopping the
    // tween.
    StartBobbing();
    if (!_image) return;
    switch (status) {
    case RaiseStatus::PriceUp:
        _image->SetSprite(_raisedSprite);
        break;
    case RaiseStatus::PriceDown:
        _image->SetSprite(_deacreasedSprite);
        break;
    default:
        _image->SetSprite(std::nullopt);
        _image->Owner().SetActive(false);
        if (_idleTween) _idleTween->Stop();
        break;
    }
}

void RaiseMarker::StartBobbing() {
    if (!_image) return;
    _image->Owner().SetActive(true);
    if (_idleTween) _idleTween->Stop();
    // Worked out once per start, so later turns towards the camera do not shift the centre of the
    // bob.
    const engine::Vec3 shift = GetTransform().Up() * MARKER_SHIFT;
    engine::Transform* t = &GetTransform();
    auto up = TweenExtensions::TweenTo01(
        *this, BOB_TIME, [t, shift](float v) { t->SetLocalPosition(shift + engine::Up * BOB_HEIGHT * v); });
    up->SetEase(Ease::InOutSine);
    // Starts at 1 - 0 = 1, the height where the upward half ended, and finishes at 0, so neither
    // the join nor the loop jumps.
    auto down = TweenExtensions::TweenTo01(
        *this, BOB_TIME, [t, shift](float v) { t->SetLocalPosition(shift + engine::Up * BOB_HEIGHT * (1 - v)); });
    down->SetEase(Ease::InOutSine);
    _idleTween = TweenExtensions::TweenSequence(*this, {up, down});
    _idleTween->SetLoops(-1, LoopType::Restart);
}

void RaiseMarker::TapInteract() {
    if (const auto tag = GetInParent<PriceView>()) tag->TapInteract();
}

void RaiseMarker::OnLateFrame() {
    if (!_image || !_image->Owner().ActiveInHierarchy()) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 forward = camera->GetTransform().Forward();
    // Looking along the camera's forward, not at the camera, keeps the marker parallel to the
    // screen even near its edges.
    GetTransform().LookAt(GetTransform().Position() + forward, engine::Up);
}
