#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class VirtualCamera;
}

/// Fits the lens of the virtual camera beside it to the screen's shape once, on the first frame:
/// taller screens get a wider view.
class AdaptiveCameraFOV final : public engine::Component {
public:
    /// The screen shapes (height over width) over which the lens widens: at most as tall as the
    /// first it is at its narrowest, at least as tall as the second at its widest.
    static constexpr float WIDENS_FROM_ASPECT = 1.7f;
    static constexpr float WIDEST_AT_ASPECT = 2.1f;

    float _referenseMaxAspectRatio = WIDEST_AT_ASPECT; ///< Screen height over width.
    float _referenseMinAspectRatio = WIDENS_FROM_ASPECT;
    float _referenseMaxOrtoSize = 30; ///< Metres.
    float _referenseMinOrtoSize = 24;
    float _referenseMaxFieldOfView = 55; ///< Degrees.
    float _referenseMinFieldOfView = 42;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Ref<engine::VirtualCamera> _gameCamera;
};
