#pragma once

#include "engine/core/math.h"
#include "game/framework/utils/entity.h"

#include <cstdint>

class BaseUI;
class IHoldable;

/// Turns a press kept down over a holdable object into a call on it every frame, and announces
/// the start and end of such a hold. While the price screen is up no new hold starts. A press on
/// the walking stick's area becomes a hold only once the finger has stayed put there for
/// `STILL_ON_THE_STICK` seconds; a finger that pushes the stick walks.
class HoldInteractor final : public Drovi::Entities::Entity {
public:
    static constexpr float STILL_ON_THE_STICK = 0.1f;

    void Configure(std::uint32_t layerMask, float range) {
        _layerMask = layerMask;
        _range = range;
    }
    void Subscribe() override;
    void Unsubscribe() override;

protected:
    void OnFirstFrame() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

private:
    void OnPressed(engine::Vec2 point);
    void OnHold(engine::Vec2 point);
    void OnReleased(engine::Vec2 point);
    void OnUIOpened(BaseUI& screen);
    void OnUIClosed(BaseUI& screen);
    void StartHold(IHoldable& holdable);

    std::uint32_t _layerMask = 0xffffffffu;
    float _range = 4; ///< Metres from the camera.
    IHoldable* _pressedHoldable = nullptr;
    engine::Ref<engine::Component> _pressedHost; ///< The holdable's component, so a destroyed one reads null.
    /// A press on the walking stick over a holdable, until the finger moves off or stays put.
    IHoldable* _waitingHoldable = nullptr;
    engine::Ref<engine::Component> _waitingHost;
    engine::Vec2 _waitingPoint{0};
    float _waitingSince = 0;
    bool _canHold = true;
    bool _subscribed = false;
};
