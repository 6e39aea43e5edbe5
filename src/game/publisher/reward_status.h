#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/publisher/i_ads_service.h"

namespace engine {
class SceneObject;
}

/// Shows one of two objects by whether a rewarded placement can be played now, and follows the
/// ads service's changes while it is enabled.
class RewardStatus final : public engine::Component {
public:
    AdsPlaces _adPlace = AdsPlaces::None;
    /// Shown while the placement is available.
    engine::Ref<engine::SceneObject> _reachabilityObject;
    /// Shown while it is not.
    engine::Ref<engine::SceneObject> _notReachabilityObject;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateStatus(bool available);
};
