#pragma once

#include "engine/ui/graphic.h"
#include "game/effects/particle_modules.h"
#include "game/effects/particle_renderer_module.h"
#include "game/effects/particle_ui.h"

#include <optional>
#include <random>
#include <vector>

namespace Drovi::UI::Particles {

/// A particle effect drawn inside the screen canvas: it emits flat particles (continuously
/// and in bursts), moves, turns, recolours and resizes them over their life, can make other
/// systems emit where its particles are born or die, and draws every live particle as a textured
/// quad into its own mesh. Positions are in the graphic's local space (canvas units).
class ParticleSystemUI final : public engine::Graphic {
public:
    MainModule Main;
    EmissionModule Emission;
    ShapeModule Shape;
    ColorOverLifetimeModule ColorOverLifetime;
    SizeOverLifetimeModule SizeOverLifetime;
    RotationOverLifetimeModule RotationOverLifetime;
    LimitVelocityOverLifetimeModule LimitVelocityOverLifetime;
    SubEmittersModule SubEmitters;
    RendererModule Renderer;

    void Play() { _isPlaying = true; }
    /// Stops simulating; the particles stay as they are.
    void Pause() { _isPlaying = false; }
    /// Stops and clears every particle, the time and the bursts.
    void Stop();
    /// One step of `dt` seconds (times the simulation speed).
    void Simulate(float dt);
    /// Emits at the system's origin: the graphic's world position with `WorldSpace`, else (0, 0).
    void Emit(int count);
    void Emit(int count, engine::Vec2 position);

    [[nodiscard]] float GetValue(const ValueSource& source, float t);
    [[nodiscard]] engine::Color GetColor(const ColorSource& source);
    /// The next random number, in [0, 1).
    [[nodiscard]] float randomValue();

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] float DeltaTime() const { return _deltaTime; }
    [[nodiscard]] float PlaybackTime() const { return _playbackTime; }
    [[nodiscard]] const std::vector<ParticleUI>& Particles() const { return _particles; }
    [[nodiscard]] int Cycle() const;
    /// Seconds into the current cycle.
    [[nodiscard]] float CycleTime() const;
    [[nodiscard]] float NormalizedCycleTime() const;
    /// The graphic's world position in x and y.
    [[nodiscard]] engine::Vec2 WorldOrigin() const;

    [[nodiscard]] const engine::Texture* MainTexture() const override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPopulateMesh(engine::UiMesh& mesh, engine::Vec4 color) override;

private:
    void EmissionStep();
    void UpdateParticle(ParticleUI& particle);

    std::vector<ParticleUI> _particles; ///< In birth order.
    float _deltaTime = 0;
    float _playbackTime = 0;
    float _lastEmitTime = 0;
    std::optional<std::mt19937> _random;
    bool _isPlaying = false;
    int _lastCycle = 0;
};

} // namespace Drovi::UI::Particles
