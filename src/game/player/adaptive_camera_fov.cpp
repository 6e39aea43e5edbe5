/*
 * Turns the screen's height-to-width ratio into an orthographic size and a field of view, both set
 * so that the lens suits either projection.
 */
#include "game/player/adaptive_camera_fov.h"

#include "engine/graphics/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "game/framework/utils/extension_methods.h"

void AdaptiveCameraFOV::OnCreate() { _gameCamera = Get<engine::VirtualCamera>(); }

void AdaptiveCameraFOV::OnFirstFrame() {
    if (!_gameCamera) return;
    const engine::Input* input = engine::Application::Get().Module<engine::Input>();
    // Without an input module a 1080 by 2340 portrait screen is assumed. Its ratio of about 2.17
    // is clamped to the default maximum of 2.1, giving size 30 and 55 degrees.
    const engine::Vec2 screen = input ? input->ScreenSize() : engine::Vec2(1080, 2340);
    const float ratio =
        ExtensionMethods::Clamp(screen.y / screen.x, _referenseMinAspectRatio, _referenseMaxAspectRatio);
    _gameCamera->lens.orthographicSize = ExtensionMethods::Map(
        ratio, _referenseMinAspectRatio, _referenseMaxAspectRatio, _referenseMinOrtoSize, _referenseMaxOrtoSize);
    _gameCamera->lens.fieldOfView = ExtensionMethods::Map(ratio, _referenseMinAspectRatio, _referenseMaxAspectRatio,
                                                          _referenseMinFieldOfView, _referenseMaxFieldOfView);
}
