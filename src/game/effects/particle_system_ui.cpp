/*
 * Simulates particles inside a UI graphic. Each playing frame advances one playback clock, emits
 * from the rate and the bursts, runs the particles through the enabled modules, removes the
 * expired ones and marks the mesh dirty; the mesh build then draws what is left. Lifetimes are
 * worked out from that clock, so Stop resets it together with the particles and bursts. The
 * modules draw from the system's single random generator, so a fixed seed repeats a run only if
 * the order of draws and the time steps repeat too.
 */
#include "game/effects/particle_system_ui.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Drovi::UI::Particles {

namespace {
float Clamped(float r) { return std::clamp(r, 0.0f, 1.0f); }
} // namespace

void ParticleSystemUI::OnCreate() {
    raycastTarget = false;
    if (Main.PlayOnAwake) _isPlaying = true;
}

void ParticleSystemUI::OnFrame() {
    if (!_isPlaying) return;
    const engine::Time& time = GetTime();
    Simulate(Main.UseUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleSystemUI::Stop() {
    // The random generator is kept, so playing again continues its sequence instead of repeating
    // it.
    _isPlaying = false;
    _particles.clear();
    _lastCycle = 0;
    _playbackTime = 0;
    _lastEmitTime = 0;
    for (EmissionBurst& burst : Emission.Bursts)
        burst.Reset();
    SetVerticesDirty();
}

// Duration must not be zero. With a duration of 5 and a playback time of 12, the cycle is 2, the
// cycle time 2 and the normalized time 0.4.
int ParticleSystemUI::Cycle() const { return static_cast<int>(_playbackTime / Main.Duration); }

float ParticleSystemUI::CycleTime() const { return std::fmod(_playbackTime, Main.Duration); }

float ParticleSystemUI::NormalizedCycleTime() const { return CycleTime() / Main.Duration; }

engine::Vec2 ParticleSystemUI::WorldOrigin() const {
    const engine::Vec3 p = GetTransform().Position();
    return {p.x, p.y};
}

float ParticleSystemUI::randomValue() {
    // Seeding waits until the first number is needed, so seed settings made after creation still
    // count.
    if (!_random) {
        const int seed = Main.AutoRandomSeed ? engine::Random::SensoryRange(std::numeric_limits<int>::min(),
                                                                            std::numeric_limits<int>::max())
                                             : Main.RandomSeed;
        _random.emplace(static_cast<std::mt19937::result_type>(seed));
    }
    // Rounding to float can give exactly 1, so callers must accept both ends of 0..1.
    return static_cast<float>(std::generate_canonical<double, 32>(*_random));
}

// Modes 0 and 1 give a constant or a curve value; 2 and 3 pick a random point between two curves
// or two constants. With constants 2 and 6, a draw of 0.25 gives 3. Only modes 2 and 3 use up a
// random number.
float ParticleSystemUI::GetValue(const ValueSource& source, float t) {
    switch (source.mode) {
    case 0:
        return source.constantMax;
    case 1:
        return source.curveMax.Evaluate(t);
    case 2: {
        const float a = source.curveMin.Evaluate(t), b = source.curveMax.Evaluate(t);
        return a + (b - a) * randomValue();
    }
    case 3:
        return source.constantMin + (source.constantMax - source.constantMin) * randomValue();
    default:
        return 0;
    }
}

engine::Color ParticleSystemUI::GetColor(const ColorSource& source) {
    const float t = NormalizedCycleTime();
    switch (source.mode) {
    case 0:
        return source.colorMax;
    case 1:
        return source.gradientMax.Evaluate(t);
    case 2:
        return engine::Color::Lerp(source.colorMin, source.colorMax, Clamped(randomValue()));
    case 3:
        return engine::Color::Lerp(source.gradientMin.Evaluate(t), source.gradientMax.Evaluate(t),
                                   Clamped(randomValue()));
    case 4:
        // Picks a random place on the gradient, regardless of the cycle time.
        return source.gradientMax.Evaluate(randomValue());
    default:
        return engine::Color::White;
    }
}

void ParticleSystemUI::Simulate(float dt) {
    if (!_random) (void)randomValue(); // the generator is seeded on the first step
    _deltaTime = Main.SimulationSpeed * dt;
    _playbackTime += _deltaTime;
    // Emission comes before the update, so new particles are shaped and moved in the step that
    // creates them.
    EmissionStep();
    for (ParticleUI& particle : _particles)
        UpdateParticle(particle);
    // Removal must follow the update: expired particles need one last pass through the modules for
    // death sub-emitters to fire.
    std::erase_if(_particles, [](const ParticleUI& p) { return p.Lifetime <= 0; });
    SetVerticesDirty();
}

void ParticleSystemUI::EmissionStep() {
    if (!Emission.Enabled) return;
    // A system that doesn't loop stops emitting after one cycle, while its living particles play
    // out.
    if (!Main.Looping && _playbackTime >= Main.Duration) return;
    const float rate = GetValue(Emission.Rate, NormalizedCycleTime());
    // A rate of 10 waits 0.1 seconds between particles, and a step adds one at most. Testing rate
    // > 0 first keeps the division away from zero.
    if (static_cast<int>(_particles.size()) < Main.MaxParticles && rate > 0 &&
        _playbackTime - _lastEmitTime >= 1 / rate) {
        _lastEmitTime = _playbackTime;
        Emit(1);
    }
    const int previous = _lastCycle;
    _lastCycle = Cycle();
    const float cycleTime = CycleTime();
    for (EmissionBurst& burst : Emission.Bursts) {
        // A new cycle number re-arms the bursts before they are tested against the new cycle time.
        if (_lastCycle != previous) burst.Reset();
        if (burst.Emit(cycleTime)) Emit(burst.Count);
    }
}

bool EmissionBurst::Emit(float time) {
    if (time < Time) return false;
    // With Time 1, Cycles 3 and Interval 0.5 the burst fires at 1, 1.5 and 2 seconds. The last
    // emit time starts at 0, so a burst with Time 0 first waits one interval.
    if (_cycles >= Cycles || time - _lastEmitTime < Interval) return false;
    ++_cycles;
    _lastEmitTime = time;
    return true;
}

void ParticleSystemUI::Emit(int count) { Emit(count, Main.WorldSpace ? WorldOrigin() : engine::Vec2(0)); }

void ParticleSystemUI::Emit(int count, engine::Vec2 position) {
    const float t = NormalizedCycleTime();
    // The particle limit cuts a batch short: with 90 alive and a limit of 100, a count of 30 adds
    // 10.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < Main.MaxParticles; ++i) {
        ParticleUI p;
        p.PlaybackTime = _playbackTime;
        // A zero lifetime keeps the particle undrawn until its first update works out the real
        // value.
        p.Lifetime = 0;
        p.StartLifetime = GetValue(Main.StartLifetime, t);
        p.StartSpeed = GetValue(Main.StartSpeed, t);
        p.StartSize = GetValue(Main.StartSize, t);
        p.StartRotation = GetValue(Main.StartRotation, t);
        p.StartColor = GetColor(Main.StartColor);
        p.Position = position;
        p.Size = p.StartSize;
        p.Rotation = p.StartRotation;
        p.Color = p.StartColor;
        p.Direction = {0, 1};
        p.Speed = p.StartSpeed;
        p.AngularVelocity = 0;
        p.IsBorn = true;
        _particles.push_back(p);
    }
}

void ParticleSystemUI::UpdateParticle(ParticleUI& particle) {
    // Lifetime is the time left: born at 2 with 5 seconds to live, a particle has 2.5 left at 4.5.
    particle.Lifetime = particle.PlaybackTime + particle.StartLifetime - _playbackTime;
    // The order matters. Shape sets the start position and direction first, and the sub-emitters
    // run last, so a birth emission uses the shaped position.
    IModule* modules[] = {
        &Shape, &ColorOverLifetime, &SizeOverLifetime, &RotationOverLifetime, &LimitVelocityOverLifetime, &SubEmitters};
    for (IModule* module : modules) {
        if (module->IsEnabled()) module->Apply(*this, particle);
    }
    particle.Position += particle.Direction * particle.Speed * _deltaTime;
    // Cleared only after the modules have run, since Shape and the birth sub-emitters depend on
    // it.
    particle.IsBorn = false;
    particle.Rotation += particle.AngularVelocity * _deltaTime;
}

const engine::Texture* ParticleSystemUI::MainTexture() const {
    return Renderer.Icon && Renderer.Icon->texture ? Renderer.Icon->texture.get() : nullptr;
}

void ParticleSystemUI::OnPopulateMesh(engine::UiMesh& mesh, engine::Vec4 /*color*/) {
    mesh.Clear();
    for (const ParticleUI& particle : _particles) {
        if (particle.Lifetime <= 0 || particle.Color.a <= 0) continue;
        Renderer.Render(*this, mesh, particle);
    }
}

// Modules.

namespace {
constexpr float EPSILON = 0.00001f;
engine::Vec2 Normalized(engine::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > EPSILON ? v / length : engine::Vec2(0);
}
} // namespace

void ShapeModule::Apply(ParticleSystemUI& system, ParticleUI& particle) {
    if (!particle.IsBorn) return;
    const engine::Rect rect = system.GetRectTransform().GetRect();
    switch (Type) {
    case ShapeType::Edge: {
        const float t1 = Clamped(system.randomValue());
        const float half = RectVolume ? rect.width / 2 : Radius;
        // Maps 0..1 onto -half..half: a draw of 0.75 with a half width of 100 shifts the particle
        // by 50.
        particle.Position.x += (-1 + 2 * t1) * half;
        if (Thickness >= 0) {
            const float t2 = Clamped(system.randomValue());
            particle.Position.y += Thickness * (2 * t2 - 1) * 0.5f;
        }
        particle.Direction = {0, 1};
        break;
    }
    case ShapeType::Circle: {
        const float r = RectVolume ? std::min(rect.width / 2, rect.height / 2) : Radius;
        float distance = 0;
        if (Thickness < 0) {
            // Spreading the distance evenly, not the area, makes particles denser near the centre.
            distance = r * system.randomValue();
        } else {
            // A radius of 100 and a thickness of 20 start particles between 80 and 100 from the
            // centre. A thickness above the radius fills the whole circle.
            const float inner = std::max(r - Thickness, 0.0f);
            distance = inner + (r - inner) * Clamped(system.randomValue());
        }
        const float angle = system.randomValue() * 360.0f * std::numbers::pi_v<float> / 180.0f;
        particle.Direction = {std::cos(angle), std::sin(angle)};
        particle.Position += distance * particle.Direction;
        break;
    }
    case ShapeType::Box: {
        const engine::Vec2 size = RectVolume ? rect.Size() : Size;
        const float hx = size.x / 2, hy = size.y / 2;
        float x = size.x * Clamped(system.randomValue()) - hx;
        float y = size.y * Clamped(system.randomValue()) - hy;
        // Particles head away from the centre; one starting exactly there gets a zero direction
        // and doesn't move.
        particle.Direction = Normalized({x, y});
        if (Thickness >= 0) {
            const engine::Vec2 band(size.x - Thickness, size.y - Thickness);
            const float k = std::sqrt(band.x * band.x + band.y * band.y);
            x += particle.Direction.x * k;
            y += particle.Direction.y * k;
        }
        particle.Position += engine::Vec2(std::clamp(x, -hx, hx), std::clamp(y, -hy, hy));
        break;
    }
    }
}

void ColorOverLifetimeModule::Apply(ParticleSystemUI& /*system*/, ParticleUI& particle) {
    particle.Color = Color.Evaluate(particle.NormalizedLifetime());
}

void SizeOverLifetimeModule::Apply(ParticleSystemUI& /*system*/, ParticleUI& particle) {
    particle.Size = particle.StartSize + Size.Evaluate(particle.NormalizedLifetime());
}

void RotationOverLifetimeModule::Apply(ParticleSystemUI& system, ParticleUI& particle) {
    // In the random modes a new number is drawn at each update, so the turning speed varies
    // through the particle's life.
    particle.AngularVelocity = system.GetValue(Rotation, particle.NormalizedLifetime());
}

void LimitVelocityOverLifetimeModule::Apply(ParticleSystemUI& system, ParticleUI& particle) {
    const float floor = system.GetValue(Speed, particle.NormalizedLifetime());
    // With a start speed of 100 and Dampen 0.5, a step of 0.1 seconds takes off 5. A particle
    // slower than the floor is raised to it.
    particle.Speed = std::max(floor, particle.Speed - particle.StartSpeed * Dampen * system.DeltaTime());
}

void SubEmittersModule::Apply(ParticleSystemUI& system, ParticleUI& particle) {
    for (SubEmitter& emitter : Emitters) {
        ParticleSystemUI* target = emitter.ParticleSystem.Get();
        // A system can't feed itself here: Emit would grow the particle list while Simulate is
        // looping over it.
        if (!target || target == &system) continue;
        // An expired particle is removed at the end of the same step, so its death fires once.
        const bool fire = emitter.Trigger == SubEmitterTrigger::Birth ? particle.IsBorn : particle.Lifetime <= 0;
        if (fire) target->Emit(emitter.Count, particle.Position);
    }
}

} // namespace Drovi::UI::Particles
