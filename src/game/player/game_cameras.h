#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
struct CameraNoise;
} // namespace engine

enum class ShakePower : std::uint8_t { Low = 0, Med = 1, Hight = 2 };

/// The level's cameras as the game sees them: the camera that draws, and a shake of the game's
/// virtual camera through its noise gains.
class IGameCameras {
public:
    virtual ~IGameCameras() = default;
    virtual void ImpactShake(ShakePower power, bool additive) = 0;
    [[nodiscard]] virtual engine::Camera* MainCamera() const = 0;
};

/// Gives access to the drawing camera and shakes the game's virtual camera.
class GameCameras final : public engine::Component, public IGameCameras {
public:
    using ShakePower = ::ShakePower;

    /// One strength's shake: noise gains and how long they take to die away.
    struct ShakeInfo {
        ShakePower Power = ShakePower::Low;
        float Amplitude = 0;
        float Frequency = 0;
        float Time = 0; ///< Seconds.
        ShakeInfo() = default;
        ShakeInfo(float amplitude, float frequency, float time)
            : Amplitude(amplitude)
            , Frequency(frequency)
            , Time(time) {}
    };

    static constexpr float SHAKE_AMPL_DEFAULT = 0.5f;
    static constexpr float SHAKE_FREQ_DEFAULT = 0.5f;
    static constexpr float SHAKE_TIME_DEFAULT = 0.1f;

    static inline IGameCameras* Instance = nullptr;

    engine::Ref<engine::VirtualCamera> _gameCamera;
    /// The object that carries the drawing camera.
    engine::Ref<engine::CameraBrain> _cameraRig;
    std::vector<ShakeInfo> _shakeInfo;

    void ImpactShake(ShakePower power, bool additive) override;
    [[nodiscard]] engine::Camera* MainCamera() const override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine Shake(ShakeInfo info, bool additive);

    engine::CameraNoise* _gameCamearShakeModule = nullptr;
    engine::RoutineHandle _shakeRoutine;
};
