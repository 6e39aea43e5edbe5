#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "game/framework/tweens/tween.h"
#include "game/framework/tweens/tween_extensions.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Transform;
}
class Conghfetti;
class ICarriableBox;

/// The first-person body that the player walks through the shop: the box it carries, the box's
/// flights to the hands, back to a place and into the bin, the throw, the camera pivot and the
/// move-and-turn motion. There is one; every other part reaches it as `Player::Instance`.
///
/// Tweens run on the object's first component, so `Player` must come first on its object.
class Player final : public engine::Component, public Drovi::Tweens::ITweenable {
public:
    /// Which flight the carried box is on; while one runs, further box actions are refused.
    enum class BoxFlight : std::uint8_t { None, ToHands, ToPlace, ToBin };

    /// The one player; reads null once it is destroyed.
    static inline engine::Ref<Player> Instance;

    /// The pivot that carries the camera: its local pitch is the look up and down.
    engine::Transform* CameraPlace = nullptr;
    /// The eye; a child of `CameraPlace` at local position zero unless the till has taken it.
    engine::Transform* Camera = nullptr;
    engine::Ref<::Conghfetti> Conghfetti;
    /// Where a carried box hangs.
    engine::Transform* _hands = nullptr;
    /// Its local position is where the box hangs while a shelf unit in front takes it: lower, so
    /// that the shelves show above it. None: the box stays where it hangs.
    engine::Transform* _lowHands = nullptr;
    /// The layers that block a throw.
    std::uint32_t obstacleLayerMask = engine::Layers::Bit(engine::Layers::Default);
    float obstacleRange = 1.0f;  ///< Metres ahead of the player that must be clear for a throw.
    float takethrowDelay = 1.0f; ///< Seconds of game time from a throw to the next take or throw.

    [[nodiscard]] engine::SceneObject& TweenObject() const override { return Owner(); }

    /// Whether the player carries a box whose object still exists.
    [[nodiscard]] bool HasContainer() const;
    /// The carried box, or null.
    [[nodiscard]] ICarriableBox* CurrentContainer() const;
    /// Whether the carried box still holds products; requires a carried box.
    [[nodiscard]] bool ContainerHasItems() const;
    [[nodiscard]] bool IsTakeThrowDelay() const;
    [[nodiscard]] BoxFlight Flight() const { return HasContainer() ? _flight : BoxFlight::None; }
    [[nodiscard]] bool IsContainerInFlight() const { return Flight() != BoxFlight::None; }

    /// Takes the box into the hands. Refused (false) while a box is carried.
    bool TakeContainer(ICarriableBox& container);
    /// The carried box flies back to `target`; `callback` runs once it has landed and the hands are
    /// empty. Refused (false) without a box or while it is in flight.
    bool PlaceBackTo(engine::Transform& target, std::function<void()> callback);
    /// The carried box flies into the bin and is destroyed on landing. Refused (false) without a
    /// box or while it is in flight.
    bool DropContainer(engine::Transform& target);
    [[nodiscard]] bool IsObstacleInFront() const;
    /// Moves to `position` and turns to `direction` over `time` seconds, then calls back. Ignored,
    /// callback included, while an earlier move runs.
    void MoveAndRotateTo(engine::Vec3 position, engine::Vec3 direction, float time, std::function<void()> callback);
    /// A move and turn is running; a new one would be ignored.
    [[nodiscard]] bool IsMoving() const { return _moveAndRotateRoutine.Running(); }
    /// Turns in place towards `target`, pauses the sticks and levels the camera, over 0.5 s.
    void LookAt(engine::Transform& target);
    /// `unit` asks for the box to be held low (or no longer); it goes low while any unit asks and a
    /// box is carried, and comes back up over `LOW_HOLD_TIME` once none does.
    void HoldBoxLow(engine::Component& unit, bool low);
    [[nodiscard]] bool IsBoxHeldLow() const { return _heldLow; }

    static constexpr float BOX_FLIGHT_TIME = 0.35f; ///< Seconds.
    static constexpr float LOOK_AT_TIME = 0.5f;     ///< Seconds.
    static constexpr float LOOK_AT_PITCH = 10.0f;   ///< Degrees down.
    static constexpr float LOW_HOLD_TIME = 0.25f;   ///< Seconds the box takes to go low or back up.

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnThrow();
    void OnContainerUnloaded();
    void ForgetUnload();
    void SetThrowButton(bool active);
    engine::Routine MoveAndRotate(engine::Vec3 position, engine::Vec3 direction, float time,
                                  std::function<void()> callback);
    engine::Routine PauseSticks();
    void MoveHands(bool low);

    ICarriableBox* _container = nullptr;
    engine::Ref<engine::Component> _containerRef; ///< The box's component: null once it is destroyed.
    engine::RoutineHandle _moveAndRotateRoutine;
    float takethrowTime = 0; ///< Game seconds of the last throw.
    BoxFlight _flight = BoxFlight::None;
    std::vector<engine::Ref<engine::Component>> _lowHoldAsks; ///< The units that ask for the box low.
    engine::Vec3 _handsPosition{0};                           ///< `_hands`' own local position.
    bool _heldLow = false;
    Drovi::Tweens::TweenPtr _lowHoldTween;
};
