/*
 * Simulates particles on the CPU and lists the system in the render registry while it is enabled.
 * OnLateFrame hands the frame time to Simulate, which ages and moves the live particles, then
 * fires due bursts and the steady rate through Emit. Stop ends only that second half, so live
 * particles fly on, while OnDisable drops them too. SizeOf, ColorOf and WorldPosition derive
 * current values from a particle's stored state.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/render_registry.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

namespace {
float Pick(FloatRange r) { return r.min == r.max ? r.min : Random::Range(r.min, r.max); }

// Redraws until the point lies inside the unit ball, since normalising every point of the cube
// would favour its corners; the lower bound avoids dividing by almost zero.
Vec3 RandomDirection() {
    for (;;) {
        const Vec3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        const float l = glm::dot(v, v);
        if (l > 1e-4f && l <= 1) return v / std::sqrt(l);
    }
}
} // namespace

void ParticleSystem::OnEnable() {
    RenderRegistry<ParticleSystem>::Add(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    RenderRegistry<ParticleSystem>::Remove(this);
    _playing = false;
    _particles.clear();
}

void ParticleSystem::OnLateFrame() { Simulate(GetTime().deltaTime); }

void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    _emitCarry = 0;
    _nextBurst = 0;
    // Simulate walks the bursts with one forward index, so they must be in time order.
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    _particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
    const Vec3 origin = worldSpace ? GetTransform().Position() : Vec3(0);
    const Vec3 mainDir = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3(0, 1, 0);
    const Vec3 worldDir = worldSpace ? GetTransform().TransformDirection(mainDir) : mainDir;
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        Particle p;
        const Vec3 random = RandomDirection();
        p.position = origin + random * (shapeRadius * Random::Value());
        Vec3 dir = glm::mix(worldDir, random, Clamp01(spread));
        dir = glm::length(dir) > 1e-5f ? glm::normalize(dir) : worldDir;
        p.velocity = dir * Pick(startSpeed);
        p.size = Pick(startSize);
        // Kept above zero because SizeOf and ColorOf divide by it.
        p.lifetime = std::max(Pick(lifetime), 1e-3f);
        p.color = Color::Lerp(startColor.min, startColor.max, Random::Value());
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so order is not kept, and i stays put to process
            // the moved one.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
        ++i;
    }
    if (!_playing) return;
    _time += dt;
    while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= _time) {
        Emit(bursts[_nextBurst].count);
        ++_nextBurst;
    }
    // Fractions of a particle carry over: at rate 10 and dt 0.04 the carry runs 0.4, 0.8, 1.2,
    // then one is emitted and 0.2 stays.
    _emitCarry += emissionRate * dt;
    const int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    Emit(n);
    if (_time >= duration) {
        if (loop) {
            // Keeping the overshoot stops the cycles from drifting later.
            _time -= duration;
            _nextBurst = 0;
        } else {
            _playing = false;
        }
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = p.age / p.lifetime;
    return p.size * (sizeOverLife.min + (sizeOverLife.max - sizeOverLife.min) * t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = p.age / p.lifetime;
    Color c = p.color;
    const Color tint = Color::Lerp(Color::White, endColor, t);
    c.r *= tint.r;
    c.g *= tint.g;
    c.b *= tint.b;
    c.a *= 1 + (endAlpha - 1) * t;
    return c;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return worldSpace ? p.position : GetTransform().TransformPoint(p.position);
}

} // namespace engine
