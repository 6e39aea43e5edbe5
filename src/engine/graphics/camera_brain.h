#pragma once

#include "engine/graphics/virtual_camera.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// Sits beside a `Camera` and moves it to the live virtual camera: the enabled one of highest
/// priority. When that changes, the camera blends from where it was over `blendTime` seconds.
class CameraBrain final : public Component {
public:
    float blendTime = 0.5f; ///< Seconds; 0 cuts at once.

    /// The virtual camera in charge now, or null.
    [[nodiscard]] VirtualCamera* Live() const { return _live.Get(); }
    [[nodiscard]] bool Blending() const { return _blend < 1; }
    /// Picks the live camera and places the real one; the graphics module calls it before layout.
    void UpdateCamera(float deltaTime, float time);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<VirtualCamera> _live;
    float _blend = 1;
    bool _started = false; ///< The first live camera is cut to, not blended.
    Vec3 _fromPosition{0};
    Quat _fromRotation{1, 0, 0, 0};
    Lens _fromLens;
};

} // namespace engine
