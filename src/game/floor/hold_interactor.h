#pragma once

#include "engine/core/math.h"
#include "game/framework/utils/entity.h"

#include <cstdint>

class BaseUI;
class IHoldable;

/// Turns a press kept down over a holdable object into a call on it every frame, and announces
/// the start and end of such a hold. While the price screen is up no new hold starts.
class HoldInteractor final : public Drovi::Entities::Entity {
public:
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

    std::uint32_t _layerMask = 0xffffffffu;
    float _range = 4; ///< Metres from the camera.
    IHoldable* _pressedHoldable = nullptr;
    engine::Ref<engine::Component> _pressedHost; ///< The holdable's component, so a destroyed one reads null.
    bool _canHold = true;
    bool _subscribed = false;
};
