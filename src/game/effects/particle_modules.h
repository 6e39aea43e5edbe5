#pragma once

#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "game/effects/particle_ui.h"
#include "game/effects/value_source.h"

#include <vector>

namespace Drovi::UI::Particles {

class ParticleSystemUI;

/// Settings of the whole system.
struct MainModule {
    float Duration = 5; ///< Seconds of one cycle.
    bool Looping = true;
    ValueSource StartLifetime = 5; ///< Seconds.
    ValueSource StartSpeed = 5;    ///< Canvas units per second.
    ValueSource StartSize = 1;     ///< Multiples of the renderer's unit size.
    ValueSource StartRotation = 0; ///< Degrees.
    ColorSource StartColor = engine::Color::White;
    ValueSource GravityModifier = 0; ///< Kept with the settings; not applied.
    float SimulationSpeed = 1;
    /// Particles stay where they were emitted while the graphic moves.
    bool WorldSpace = false;
    bool UseUnscaledTime = false;
    bool AutoRandomSeed = true;
    int RandomSeed = 0;
    bool PlayOnAwake = true;
    int MaxParticles = 100;
};

/// Fires `Count` particles once the cycle time reaches `Time`, up to `Cycles` times a cycle,
/// `Interval` seconds apart.
struct EmissionBurst {
    int _cycles = 0;         ///< Bursts fired in this cycle.
    float _lastEmitTime = 0; ///< Cycle time of the last one.
    float Time = 0;          ///< Seconds into the cycle.
    int Count = 30;
    int Cycles = 1;
    float Interval = 0.01f; ///< Seconds.

    /// Whether the burst fires at this cycle time; counts the firing when it does.
    bool Emit(float time);
    void Reset() {
        _cycles = 0;
        _lastEmitTime = 0;
    }
};

struct EmissionModule {
    bool Enabled = true;
    ValueSource Rate = 10; ///< Particles per second.
    std::vector<EmissionBurst> Bursts;
};

enum class ShapeType { Edge = 0, Circle = 1, Box = 2 };

/// A module applied to every particle in each update while it is enabled.
class IModule {
public:
    virtual ~IModule() = default;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    virtual void Apply(ParticleSystemUI& system, ParticleUI& particle) = 0;
};

/// Where particles start and which way they go, applied once at birth.
struct ShapeModule final : IModule {
    bool Enabled = true;
    ShapeType Type = ShapeType::Circle;
    /// Use the graphic's rect instead of `Radius` and `Size`.
    bool RectVolume = false;
    /// Width of the band particles start in; negative for the whole shape.
    float Thickness = -1;
    float Radius = 100;
    engine::Vec2 Size{100, 100};

    [[nodiscard]] bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& system, ParticleUI& particle) override;
};

struct ColorOverLifetimeModule final : IModule {
    bool Enabled = false;
    engine::Gradient Color;

    [[nodiscard]] bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& system, ParticleUI& particle) override;
};

struct SizeOverLifetimeModule final : IModule {
    bool Enabled = false;
    engine::Curve Size; ///< Added to the start size.

    [[nodiscard]] bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& system, ParticleUI& particle) override;
};

struct RotationOverLifetimeModule final : IModule {
    bool Enabled = false;
    ValueSource Rotation; ///< Degrees per second.

    [[nodiscard]] bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& system, ParticleUI& particle) override;
};

struct LimitVelocityOverLifetimeModule final : IModule {
    bool Enabled = false;
    ValueSource Speed = 1; ///< The floor the speed falls to, canvas units per second.
    float Dampen = 0;      ///< Share of the start speed lost per second.

    [[nodiscard]] bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& system, ParticleUI& particle) override;
};

enum class SubEmitterTrigger { Birth = 0, Death = 1 };

struct SubEmitter {
    engine::Ref<ParticleSystemUI> ParticleSystem;
    SubEmitterTrigger Trigger = SubEmitterTrigger::Birth;
    int Count = 1;
};

/// Makes other systems emit where a particle is born or dies.
struct SubEmittersModule final : IModule {
    bool Enabled = false;
    std::vector<SubEmitter> Emitters;

    [[nodiscard]] bool IsEnabled() const override { return Enabled; }
    void Apply(ParticleSystemUI& system, ParticleUI& particle) override;
};

} // namespace Drovi::UI::Particles
