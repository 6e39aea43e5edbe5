#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

/// A value picked uniformly between two bounds for each new particle.
struct FloatRange {
    float min = 0;
    float max = 0;
};
struct ColorRange {
    Color min = Color::White;
    Color max = Color::White;
};

/// Simple 3D particles drawn as camera-facing quads: emitted at a rate and in bursts from a
/// sphere around the object, they fly out, fall with gravity, and change size and colour over
/// their life. Random values come from the engine's seeded generator, so one seed gives one effect.
class ParticleSystem final : public Component {
public:
    struct Burst {
        float time = 0; ///< Seconds after Play.
        int count = 10;
    };

    float duration = 1; ///< Seconds of one emission cycle.
    bool loop = false;
    bool playOnEnable = false;
    float emissionRate = 10; ///< Particles per second.
    std::vector<Burst> bursts;
    int maxParticles = 200;
    FloatRange lifetime{1, 1};         ///< Seconds.
    FloatRange startSpeed{1, 2};       ///< Metres per second, outwards from the centre.
    FloatRange startSize{0.05f, 0.1f}; ///< Metres.
    ColorRange startColor;
    float shapeRadius = 0.05f;     ///< Metres; particles start inside this sphere.
    Vec3 direction{0, 1, 0};       ///< Main direction of flight; mixed with a random one by `spread`.
    float spread = 0.5f;           ///< 0 flies along `direction`, 1 in any direction.
    Vec3 gravity{0, -9.81f, 0};    ///< Metres per second squared.
    float drag = 0;                ///< Fraction of speed lost per second.
    FloatRange sizeOverLife{1, 1}; ///< Size multiplier at birth and at death.
    Color endColor = Color::White; ///< Multiplied in towards the end of life.
    float endAlpha = 0;            ///< Alpha multiplier at death.
    bool worldSpace = true;        ///< Particles stay where they were born when the object moves.

    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 1;
    };

    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    /// Removes every live particle.
    void Clear();
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    [[nodiscard]] bool IsAlive() const { return _playing || !_particles.empty(); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    /// Advances by `dt` seconds; called every frame by the component itself.
    void Simulate(float dt);
    /// The current size and colour of a particle.
    [[nodiscard]] float SizeOf(const Particle& p) const;
    [[nodiscard]] Color ColorOf(const Particle& p) const;
    /// A particle's world position.
    [[nodiscard]] Vec3 WorldPosition(const Particle& p) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Emit(int count);

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _emitCarry = 0;
    std::size_t _nextBurst = 0;
};

} // namespace engine
