/*
 * Sets up a celebration out of three UI particle systems and hands back pointers to them.
 * `Confetti` places two anchor points of zero size under `parent`: the burst and the sparkles
 * share one, the rain has its own on the top edge. `System` gives all three the same cycle length
 * and spin, and `Confetti` then sets what differs. The systems sit on scene objects below
 * `parent`, so the returned pointers are good only while that tree lives.
 */
#include "content/screens/effect_templates.h"

#include "content/screens/ui_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/particle_system_ui.h"

using Drovi::UI::Particles::ColorSource;
using Drovi::UI::Particles::ParticleSystemUI;
using Drovi::UI::Particles::ShapeType;
using Drovi::UI::Particles::ValueSource;
using engine::RectTransform;

namespace content {

namespace {

constexpr float Cycle = 4; ///< Seconds between bursts.

/// The game's confetti colours in even steps, so that a random point picks one of them.
engine::Gradient ConfettiColours() {
    const engine::Color steps[] = {kit::colors::Tomato,  kit::colors::Sunflower, kit::colors::Blue,
                                   kit::colors::Confirm, kit::colors::Plum,      kit::colors::Watch};
    std::vector<engine::Gradient::ColorKey> keys;
    constexpr int count = static_cast<int>(std::size(steps));
    for (int i = 0; i < count; ++i) {
        // Each colour holds a flat stretch between two equal keys: with six steps, i = 1 covers
        // 0.1667 to 0.3323, so a random point of 0.25 gives Sunflower. Ending 0.001 short keeps
        // the keys in rising order and leaves only a sliver between neighbours.
        const float from = static_cast<float>(i) / count, to = static_cast<float>(i + 1) / count - 0.001f;
        keys.push_back({steps[i], from});
        keys.push_back({steps[i], to});
    }
    return engine::Gradient(std::move(keys), {});
}

ParticleSystemUI& System(RectTransform& parent, std::string name, std::string_view icon, float iconSize) {
    RectTransform& rt = kit::Fill(parent, std::move(name));
    auto& system = rt.Owner().Add<ParticleSystemUI>();
    system.Renderer.Icon = kit::LoadIcon(icon, {iconSize, iconSize});
    system.Main.Duration = Cycle;
    system.Main.StartRotation = ValueSource::Between(0, 360);
    system.RotationOverLifetime.Enabled = true;
    system.RotationOverLifetime.Rotation = ValueSource::Between(-260, 260);
    return system;
}

} // namespace

Celebration Confetti(RectTransform& parent, float centreY) {
    Celebration c;
    RectTransform& burstPoint = kit::Place(parent, "Burst", {0.5f, 1}, 0, centreY, 0, 0);
    burstPoint.SetPivot({0.5f, 0.5f});

    ParticleSystemUI& burst = System(burstPoint, "Confetti", "confetti", 48);
    // The burst fires at 0.05 s and its pieces live 2.6 s at most, so the last is gone by 2.65 s,
    // before the 4 s cycle ends. Lifetimes above the cycle would let two bursts overlap, and 70 +
    // 70 pieces exceed the limit of 90.
    burst.Main.StartLifetime = ValueSource::Between(1.6f, 2.6f);
    burst.Main.StartSpeed = ValueSource::Between(700, 1500);
    burst.Main.StartSize = ValueSource::Between(0.3f, 0.5f);
    burst.Main.StartColor = ColorSource::RandomOf(ConfettiColours());
    burst.Main.MaxParticles = 90;
    burst.Emission.Rate = 0;
    burst.Emission.Bursts = {{.Time = 0.05f, .Count = 70, .Cycles = 1, .Interval = 0.01f}};
    burst.Shape.Type = ShapeType::Circle;
    burst.Shape.Radius = 60;
    burst.LimitVelocityOverLifetime.Enabled = true;
    burst.LimitVelocityOverLifetime.Speed = 90;
    burst.LimitVelocityOverLifetime.Dampen = 1.4f;
    c.burst = &burst;

    ParticleSystemUI& sparkles = System(burstPoint, "Sparkles", "sparkle", 64);
    sparkles.Main.StartLifetime = ValueSource::Between(1.0f, 1.6f);
    sparkles.Main.StartSpeed = ValueSource::Between(300, 800);
    sparkles.Main.StartSize = ValueSource::Between(0.35f, 0.6f);
    sparkles.Main.StartColor = kit::colors::Sunflower;
    sparkles.Main.MaxParticles = 24;
    sparkles.Emission.Rate = 0;
    sparkles.Emission.Bursts = {{.Time = 0.05f, .Count = 18, .Cycles = 1, .Interval = 0.01f}};
    sparkles.Shape.Radius = 40;
    sparkles.LimitVelocityOverLifetime.Enabled = true;
    sparkles.LimitVelocityOverLifetime.Speed = 40;
    sparkles.LimitVelocityOverLifetime.Dampen = 1.6f;
    sparkles.SizeOverLifetime.Enabled = true;
    sparkles.SizeOverLifetime.Size = engine::Curve::Linear(0, 0, 1, -0.35f);
    c.sparkles = &sparkles;

    // The rain starts on the top edge; the system is turned upside down, so "up" falls.
    RectTransform& top = kit::Place(parent, "RainEdge", {0.5f, 1}, 0, 0, 0, 0);
    top.SetPivot({0.5f, 0.5f});
    top.GetTransform().SetLocalEulerAngles({0, 0, 180});
    ParticleSystemUI& rain = System(top, "Rain", "confetti", 48);
    rain.Main.StartLifetime = 7;
    rain.Main.StartSpeed = ValueSource::Between(260, 420);
    rain.Main.StartSize = ValueSource::Between(0.25f, 0.42f);
    rain.Main.StartColor = ColorSource::RandomOf(ConfettiColours());
    rain.Main.MaxParticles = 80;
    // Ten pieces a second living 7 s each settle at about 70 at once, under the limit of 80; raise
    // that limit along with the rate or the lifetime. No velocity limit is switched on here, so a
    // piece travels 260 * 7 = 1820 to 420 * 7 = 2940 units.
    rain.Emission.Rate = 10;
    rain.Shape.Type = ShapeType::Edge;
    rain.Shape.Radius = 560;
    c.rain = &rain;
    return c;
}

} // namespace content
