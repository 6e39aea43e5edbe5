/*
 * Drives the real camera from the winning virtual camera, easing from the pose and lens it had
 * when the winner changed. UpdateCamera picks the winner, advances the blend, adds the winner's
 * noise and writes the result to the transform and the camera. The starting pose is taken only on
 * a change, so a change in mid-blend starts again from where the camera then stands.
 */
#include "engine/graphics/camera_brain.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/render_registry.h"
#include "engine/scene/scene_object.h"

#include <glm/common.hpp>

namespace engine {

namespace {
// Eases in and out: 0.25 gives about 0.16, 0.5 gives 0.5.
float SmoothStep(float t) { return t * t * (3 - 2 * t); }

Lens LensOf(const Camera& c) { return {c.fieldOfView, c.orthographicSize, c.nearClip, c.farClip}; }

Lens Mix(const Lens& a, const Lens& b, float t) {
    return {glm::mix(a.fieldOfView, b.fieldOfView, t), glm::mix(a.orthographicSize, b.orthographicSize, t),
            glm::mix(a.nearClip, b.nearClip, t), glm::mix(a.farClip, b.farClip, t)};
}
} // namespace

void CameraBrain::OnEnable() { RenderRegistry<CameraBrain>::Add(this); }
void CameraBrain::OnDisable() { RenderRegistry<CameraBrain>::Remove(this); }

void CameraBrain::UpdateCamera(float deltaTime, float time) {
    auto camera = Get<Camera>();
    if (!camera) return;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : RenderRegistry<VirtualCamera>::Enabled()) {
        if (!v->IsActiveAndEnabled()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->EnableSerial() > best->EnableSerial())) {
            best = v;
        }
    }
    if (!best) {
        // The camera stays where it is. As _started is kept, the next virtual camera is blended
        // to, not cut to.
        _live = {};
        return;
    }
    Transform& t = GetTransform();
    if (_live.Get() != best) {
        _fromPosition = t.Position();
        _fromRotation = t.Rotation();
        _fromLens = LensOf(*camera);
        _blend = (!_started || blendTime <= 0) ? 1.0f : 0.0f;
        _live = best;
        _started = true;
    } else if (_blend < 1) {
        // The frame of the change stays at 0. After it, a blendTime of 0.5 and frames of 0.1
        // seconds add 0.2 each.
        _blend = blendTime > 0 ? std::min(1.0f, _blend + deltaTime / blendTime) : 1.0f;
    }
    const float k = SmoothStep(_blend);
    const Transform& target = best->GetTransform();
    Vec3 position = glm::mix(_fromPosition, target.Position(), k);
    Quat rotation = glm::slerp(_fromRotation, target.Rotation(), k);
    const Lens lens = Mix(_fromLens, best->lens, k);

    Vec3 shakePosition;
    Vec3 shakeAngles;
    best->noise.Sample(time, shakePosition, shakeAngles);
    // The noise is added after blending, at full strength, and its offset is along the camera's
    // own axes, hence the turn by the rotation before that is shaken.
    position += rotation * shakePosition;
    rotation = rotation * FromEuler(shakeAngles);

    t.SetPositionAndRotation(position, rotation);
    camera->fieldOfView = lens.fieldOfView;
    camera->orthographicSize = lens.orthographicSize;
    camera->nearClip = lens.nearClip;
    camera->farClip = lens.farClip;
}

} // namespace engine
