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
    float _referenseMaxAspectRatio = 2.1f; ///< Screen height over width.
    float _referenseMinAspectRatio = 1.7f;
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
