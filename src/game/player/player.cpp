/*
 * Carries one box at a time and moves the player's body. A box comes in through TakeContainer and
 * leaves by a flight to a place, a flight into the bin, a throw, or destruction once it reports
 * itself unloaded. The raw box pointer is paired with a Ref that reads null after destruction, and
 * the flight state makes placing, binning and throwing wait for the landing. Routines turn the
 * body and pause the sticks, while tweens tilt the camera pivot and lower the hands.
 */
#include "game/player/player.h"

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "game/framework/events/game_events.h"
#include "game/framework/tweens/tween_extensions.h"
#include "game/framework/utils/extension_methods.h"
#include "game/framework/utils/layers.h"
#include "game/player/carriable_box.h"
#include "game/player/dualstick_controller.h"
#include "game/player/player_hud.h"
#include "game/player/rotation_helpers.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

using engine::Vec3;

namespace {
void SetLayer(engine::SceneObject& object, std::string_view layer) {
    ExtensionMethods::SetGameLayerRecursive(object, engine::Layers::Mask({layer}));
}

/// A box set down (put back or thrown) lies on "Interactive", its trigger zone on "Default".
void LayDown(ICarriableBox& box) {
    SetLayer(box.BoxComponent().Owner(), Layers::INTERACTIVE_LAYER);
    if (engine::SceneObject* zone = box.TriggerZoneObject()) SetLayer(*zone, Layers::DEFAULT_LAYER);
}
} // namespace

void Player::OnCreate() {
    Instance = this;
    GameEvents::OnThrowButtonClicked.Subscribe(this, &Player::OnThrow);
}

void Player::OnFirstFrame() {
    // This is where the hands return to after a low hold, so it is read before the first one can
    // move them.
    if (_hands) _handsPosition = _hands->LocalPosition();
}

void Player::OnFrame() {
    // A unit that was destroyed or disabled without withdrawing its ask would otherwise hold the
    // box low for good.
    std::erase_if(_lowHoldAsks, [](const auto& unit) { return !unit || !unit->IsActiveAndEnabled(); });
    const bool low = HasContainer() && !_lowHoldAsks.empty();
    // Comparing with the last state starts one tween per change, not one per frame. Losing the box
    // also brings the hands back up.
    if (low != _heldLow) MoveHands(low);
}

void Player::HoldBoxLow(engine::Component& unit, bool low) {
    const auto asked =
        std::find_if(_lowHoldAsks.begin(), _lowHoldAsks.end(), [&](const auto& ref) { return ref.Get() == &unit; });
    // A unit is listed once however often it asks, so a single withdrawal is enough.
    if (low && asked == _lowHoldAsks.end()) _lowHoldAsks.emplace_back(&unit);
    if (!low && asked != _lowHoldAsks.end()) _lowHoldAsks.erase(asked);
}

void Player::MoveHands(bool low) {
    // Recorded even when there are no hands to move, or OnFrame would call again on the next
    // frame.
    _heldLow = low;
    if (!_hands || !_lowHands) return;
    if (_lowHoldTween) _lowHoldTween->Stop();
    engine::Transform& hands = *_hands;
    const Vec3 from = hands.LocalPosition();
    const Vec3 to = low ? _lowHands->LocalPosition() : _handsPosition;
    _lowHoldTween = Drovi::Tweens::TweenExtensions::TweenTo01(*this, LOW_HOLD_TIME, [&hands, from, to](float v) {
        hands.SetLocalPosition(glm::mix(from, to, std::clamp(v, 0.0f, 1.0f)));
    });
}

void Player::OnDestroy() {
    // The box can outlive the player, so its unload list must not keep a callback into this
    // object.
    if (HasContainer()) ForgetUnload();
    GameEvents::OnThrowButtonClicked.Unsubscribe(this, &Player::OnThrow);
}

// The pointer alone says nothing about whether the box still exists; the Ref does. Check this
// before using `_container`.
bool Player::HasContainer() const { return _container && _containerRef; }

ICarriableBox* Player::CurrentContainer() const { return HasContainer() ? _container : nullptr; }

bool Player::ContainerHasItems() const {
    if (!HasContainer()) throw std::logic_error("the player carries no box");
    return _container->HasItems();
}

// With a delay of 1, a throw at 12.0 s blocks the next until 13.0 s. The stored time starts at 0,
// so the first second of game time counts as a delay too.
bool Player::IsTakeThrowDelay() const { return GetTime().time - takethrowTime < takethrowDelay; }

bool Player::TakeContainer(ICarriableBox& container) {
    if (HasContainer() || !_hands) return false;
    _container = &container;
    _containerRef = &container.BoxComponent();
    _flight = BoxFlight::ToHands;
    container.Unloaded().Add({this, &Player::OnContainerUnloaded});
    engine::SceneObject& box = container.BoxComponent().Owner();
    box.GetTransform().SetParent(_hands, true);
    SetLayer(box, Layers::RENDER_TOP_LAYER);
    // The box may be destroyed on its way. The landing callback tests this Ref before it touches
    // `container`, which would then refer to a dead object.
    engine::Ref<engine::Component> flying = _containerRef;
    container.FlyByArc(BOX_FLIGHT_TIME, *_hands, [this, flying, &container] {
        if (!flying) return;
        if (_container == &container) _flight = BoxFlight::None;
        container.OpenBox();
    });
    SetThrowButton(true);
    return true;
}

bool Player::PlaceBackTo(engine::Transform& target, std::function<void()> callback) {
    if (!HasContainer() || IsContainerInFlight()) return false;
    ICarriableBox& box = *_container;
    // From here on, emptying the box must no longer make the player destroy it.
    ForgetUnload();
    LayDown(box);
    _flight = BoxFlight::ToPlace;
    box.FlyByArc(BOX_FLIGHT_TIME, target, [this, &box, callback = std::move(callback)] {
        // The box counts as carried until it lands. The hands are emptied before `callback` runs,
        // so the callback can already take another box.
        if (_container == &box) {
            _container = nullptr;
            _containerRef = nullptr;
            _flight = BoxFlight::None;
        }
        if (callback) callback();
    });
    SetThrowButton(false);
    return true;
}

bool Player::DropContainer(engine::Transform& target) {
    if (!HasContainer() || IsContainerInFlight()) return false;
    ICarriableBox& box = *_container;
    ForgetUnload();
    SetLayer(box.BoxComponent().Owner(), Layers::DEFAULT_LAYER);
    // Nothing clears `_container` on this path. Once the box is destroyed its Ref reads null, so
    // HasContainer turns false and Flight reports None.
    _flight = BoxFlight::ToBin;
    engine::Ref<engine::Component> binned = _containerRef;
    box.FlyByArc(BOX_FLIGHT_TIME, target, [binned] {
        if (binned) engine::Destroy(binned->Owner());
    });
    engine::Transform& boxTransform = binned->GetTransform();
    Drovi::Tweens::TweenExtensions::TweenTo01(*this, BOX_FLIGHT_TIME, [binned, &boxTransform](float v) {
        // The box shrinks to a quarter of its size as it flies; halfway its scale is 0.625. The
        // Ref is tested first because landing destroys the box at about the same time.
        if (binned) boxTransform.SetLocalScale(glm::mix(Vec3(1), Vec3(0.25f), std::clamp(v, 0.0f, 1.0f)));
    });
    SetThrowButton(false);
    return true;
}

bool Player::IsObstacleInFront() const {
    const engine::Transform& t = GetTransform();
    return engine::PhysicsWorld::Get().Raycast(t.Position(), t.Forward(), obstacleRange, obstacleLayerMask).has_value();
}

void Player::OnThrow() {
    if (!HasContainer() || IsContainerInFlight() || IsObstacleInFront() || IsTakeThrowDelay()) return;
    takethrowTime = GetTime().time;
    ICarriableBox& box = *_container;
    // This must come before the pointers are cleared, since ForgetUnload does nothing once
    // HasContainer is false.
    ForgetUnload();
    // The hands are empty before the box announces its throw, so nobody who records the shop's
    // boxes then counts it both on the floor and in the hands.
    _container = nullptr;
    _containerRef = nullptr;
    box.Throw();
    LayDown(box);
    SetThrowButton(false);
}

void Player::OnContainerUnloaded() {
    if (!HasContainer()) return;
    ForgetUnload();
    engine::Destroy(_containerRef->Owner());
    SetThrowButton(false);
}

void Player::ForgetUnload() {
    if (HasContainer()) _container->Unloaded().Remove({this, &Player::OnContainerUnloaded});
}

void Player::SetThrowButton(bool active) {
    if (IPlayerHud::Instance) IPlayerHud::Instance->SetThrowButtonActive(active);
}

void Player::MoveAndRotateTo(Vec3 position, Vec3 direction, float time, std::function<void()> callback) {
    // A second routine would fight the first over the same transform.
    if (_moveAndRotateRoutine.Running()) return;
    _moveAndRotateRoutine = StartRoutine(MoveAndRotate(position, direction, time, std::move(callback)));
}

engine::Routine Player::MoveAndRotate(Vec3 position, Vec3 direction, float time, std::function<void()> callback) {
    engine::Transform& t = GetTransform();
    const Vec3 startForward = t.Forward();
    const Vec3 startPosition = t.Position();
    float elapsed = 0;
    // A time of zero or less skips the loop, and the lines after it set the final pose at once.
    while (elapsed < time) {
        elapsed += GetTime().deltaTime;
        const float k = ExtensionMethods::Clamp01(elapsed / time);
        t.SetPosition(glm::mix(startPosition, position, k));
        // If the two directions are exactly opposite, the blend is zero halfway through;
        // SetForward ignores that and the facing holds for the frame.
        RotationHelpers::SetForward(t, glm::mix(startForward, direction, k));
        co_await engine::NextFrame();
    }
    RotationHelpers::SetForward(t, direction);
    t.SetPosition(position);
    // The handle is cleared first so that the callback can start the next move, which
    // MoveAndRotateTo would refuse while this one still counted as running.
    _moveAndRotateRoutine = {};
    if (callback) callback();
}

void Player::LookAt(engine::Transform& target) {
    engine::Transform& t = GetTransform();
    Vec3 direction = target.Position() - t.Position();
    // Dropping the height keeps the body upright while it turns.
    direction.y = 0;
    // A target straight above or below leaves no direction to normalise. The zero vector then
    // stands for "keep facing as now", because SetForward skips it.
    direction = glm::length(direction) < 0.00001f ? Vec3(0) : glm::normalize(direction);
    StartRoutine(PauseSticks());
    MoveAndRotateTo(t.Position(), direction, LOOK_AT_TIME, nullptr);
    if (!CameraPlace) return;
    engine::Transform& pivot = *CameraPlace;
    const engine::Quat start = pivot.LocalRotation();
    const engine::Quat level = RotationHelpers::Pitch(LOOK_AT_PITCH);
    Drovi::Tweens::TweenExtensions::TweenTo01(*this, LOOK_AT_TIME, [&pivot, start, level](float v) {
        pivot.SetLocalRotation(RotationHelpers::Nlerp(start, level, v));
    });
}

engine::Routine Player::PauseSticks() {
    const engine::Ref<DualstickController> sticks = Get<DualstickController>();
    float elapsed = 0;
    while (elapsed <= LOOK_AT_TIME) {
        elapsed += GetTime().deltaTime;
        // Repeated every frame, so the sticks go off again if something else switches them on
        // during the turn.
        if (sticks) sticks->SetActiveJoystickInput(false);
        co_await engine::NextFrame();
    }
    if (sticks) sticks->SetActiveJoystickInput(true);
}
