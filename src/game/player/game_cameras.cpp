/*
 * Gives out the camera that draws and shakes the game's virtual camera by raising its noise gains
 * and fading them to zero. A request looks up its strength's entry, replaces the running shake and
 * starts a routine that writes the gains frame by frame. The pointer to the noise is taken on
 * creation, so a virtual camera assigned later would not shake.
 */
#include "game/player/game_cameras.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_brain.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "game/framework/utils/extension_methods.h"

void GameCameras::OnCreate() {
    Instance = this;
    if (_gameCamera) _gameCamearShakeModule = &_gameCamera->noise;
}

void GameCameras::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::Camera* GameCameras::MainCamera() const {
    return _cameraRig ? _cameraRig->Owner().Get<engine::Camera>().Get() : nullptr;
}

void GameCameras::ImpactShake(ShakePower power, bool additive) {
    ShakeInfo info(SHAKE_AMPL_DEFAULT, SHAKE_FREQ_DEFAULT, SHAKE_TIME_DEFAULT);
    for (const ShakeInfo& entry : _shakeInfo) {
        if (entry.Power == power) {
            info = entry;
            break;
        }
    }
    // Two running shakes would overwrite each other's gains. The stopped one leaves its gains
    // where they were, and an additive shake builds on them.
    _shakeRoutine.Stop();
    _shakeRoutine = StartRoutine(Shake(info, additive));
}

engine::Routine GameCameras::Shake(ShakeInfo info, bool additive) {
    if (!_gameCamera || !_gameCamearShakeModule) co_return;
    engine::CameraNoise& noise = *_gameCamearShakeModule;
    if (!additive) {
        noise.amplitudeGain = 0;
        noise.frequencyGain = 0;
    }
    // With 0.2 of amplitude left and an entry of 0.5, an additive shake fades from 0.7, any other
    // from 0.5.
    const float amplitude = noise.amplitudeGain + info.Amplitude;
    const float frequency = noise.frequencyGain + info.Frequency;
    float progress = 0;
    while (progress < 1) {
        progress += GetTime().deltaTime / info.Time;
        const float k = ExtensionMethods::Clamp01(progress);
        noise.amplitudeGain = amplitude * (1 - k);
        noise.frequencyGain = frequency * (1 - k);
        co_await engine::NextFrame();
    }
}
