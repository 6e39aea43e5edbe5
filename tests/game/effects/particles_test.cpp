/*
 * Drives a UI particle system through its public settings and checks the live particles, the
 * playback clock and the mesh it builds. Most tests keep the system paused and advance it in
 * sixtieths of a second, so each number can be worked out by hand; the last one lets the rig's
 * frames drive it. A test changes settings first, then emits or steps, and rebuilds the mesh
 * before it reads any vertex.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/particle_system_ui.h"
#include "support/rig.h"

#include <glm/geometric.hpp>

using namespace engine;
using namespace Drovi::UI::Particles;

namespace {

/// A particle system on a screen canvas, stopped, so that each test steps it by hand.
class Particles : public testing_support::Rig {
protected:
    // The canvas is made on the first call and shared by later ones, so two systems in one test
    // sit under the same parent. The fixed seed makes random placement repeat from run to run, and
    // Pause keeps the rig's frames from advancing the clock between steps.
    ParticleSystemUI& Make(Vec2 size = {200, 100}, std::string name = "Particles") {
        if (!canvas) {
            canvas = &CreateUiObject("Canvas");
            canvas->Owner().Add<Canvas>();
        }
        RectTransform& rt = CreateUiObject(std::move(name), &canvas->GetTransform());
        rt.SetSizeDelta(size);
        auto& system = rt.Owner().Add<ParticleSystemUI>();
        system.Main.AutoRandomSeed = false;
        system.Main.RandomSeed = 11;
        system.Pause();
        return system;
    }
    // Counts births by comparing each particle's stamp with the clock after the step. The change
    // in the list's size would not do, since a particle that dies in the same step hides one that
    // is born. Adding 0.5 rounds to the nearest step, so 0.45 seconds gives 27 steps even if the
    // float product falls just short.
    static int Steps(ParticleSystemUI& system, float seconds, int* mostInOneStep = nullptr) {
        int emitted = 0;
        const int steps = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < steps; ++i) {
            const std::size_t before = system.Particles().size();
            system.Simulate(1.0f / 60);
            const int born = static_cast<int>(
                std::count_if(system.Particles().begin(), system.Particles().end(),
                              [&](const ParticleUI& p) { return p.PlaybackTime == system.PlaybackTime(); }));
            emitted += born;
            if (mostInOneStep) *mostInOneStep = std::max(*mostInOneStep, born);
            (void)before;
        }
        return emitted;
    }
    // Forces a rebuild, so a changed setting or transform shows without another Simulate. The
    // result refers to the system's own mesh: copy out any value that must outlast the next call.
    static const UiMesh& Mesh(ParticleSystemUI& system) {
        system.SetVerticesDirty();
        system.UpdateMesh();
        return system.LocalMesh();
    }
    RectTransform* canvas = nullptr;
};

TEST_F(Particles, DefaultsEmitOneParticleATenthOfASecondAndKeepFifty) {
    ParticleSystemUI& system = Make();
    int most = 0;
    // Five seconds are 300 steps: a birth every sixth step would give 50, every seventh about 43,
    // and the tolerance spans both.
    const int emitted = Steps(system, 5, &most);
    EXPECT_EQ(most, 1) << "the rate gives at most one particle a step";
    // Six steps of a sixtieth add up to a hair under a tenth, so a particle comes every sixth or
    // seventh step: about fifty.
    EXPECT_NEAR(emitted, 47, 4);
    EXPECT_NEAR(static_cast<int>(system.Particles().size()), 47, 4);
    // Each got its whole life and its place on the circle at its first update.
    for (const ParticleUI& p : system.Particles()) {
        EXPECT_FALSE(p.IsBorn);
        EXPECT_FLOAT_EQ(p.StartLifetime, 5);
        // The circle's edge at 100, plus at most 25 units of travel in a five-second life.
        EXPECT_LE(glm::length(p.Position), 100 + 5 * 5 + 0.01f);
    }
}

TEST_F(Particles, BurstsFireOnTimeEveryCycleUpToTheParticleLimit) {
    ParticleSystemUI& system = Make();
    system.Emission.Rate = 0;
    system.Emission.Bursts = {{.Time = 1, .Count = 30, .Cycles = 2, .Interval = 0.5f}};
    // Shorter than the half second between bursts, so the first 30 are gone before the next 30
    // arrive and each burst shows as a jump in the count.
    system.Main.StartLifetime = 0.2f;
    std::vector<float> times;
    for (int i = 0; i < 60 * 10; ++i) {
        const std::size_t before = system.Particles().size();
        system.Simulate(1.0f / 60);
        if (system.Particles().size() >= before + 30) times.push_back(system.PlaybackTime());
    }
    ASSERT_EQ(times.size(), 4u) << "two bursts in each of the cycles that began at 0 and 5";
    const float step = 2.5f / 60; // the first step at or past each time
    EXPECT_NEAR(times[0], 1, step);
    EXPECT_NEAR(times[1], 1.5f, step);
    EXPECT_NEAR(times[2], 6, step);
    EXPECT_NEAR(times[3], 6.5f, step);

    system.Stop();
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(system.PlaybackTime(), 0);
    system.Main.MaxParticles = 40;
    system.Main.StartLifetime = 5;
    // 96 steps take in both bursts, at 1 and 1.5 seconds. With lives of five seconds the first 30
    // are still there, so the limit of 40 leaves room for ten.
    Steps(system, 1.6f);
    EXPECT_EQ(system.Particles().size(), 40u) << "the second burst adds only ten";
}

TEST_F(Particles, ACircleBandPlacesParticlesBetweenItsEdgesMovingOutward) {
    ParticleSystemUI& system = Make();
    system.Shape.Thickness = 20;
    // Without speed a particle stays where it was born, so its distance shows the band itself:
    // from 100 - 20 = 80 out to 100. Its direction is set all the same.
    system.Main.StartSpeed = 0;
    system.Emission.Rate = 0;
    system.Emit(200);
    system.Simulate(1.0f / 60);
    for (const ParticleUI& p : system.Particles()) {
        const float d = glm::length(p.Position);
        EXPECT_GE(d, 80 - 1e-3f);
        EXPECT_LE(d, 100 + 1e-3f);
        EXPECT_GT(glm::dot(p.Position, p.Direction), 0) << "each moves away from the centre";
    }
}

TEST_F(Particles, SubEmittersFireIntoOtherSystemsOnly) {
    ParticleSystemUI& sparks = Make({100, 100}, "Sparks");
    ParticleSystemUI& rockets = Make({100, 100}, "Rockets");
    sparks.Emission.Enabled = false;
    rockets.Emission.Rate = 0;
    rockets.Main.StartLifetime = 0.5f;
    rockets.SubEmitters.Enabled = true;
    // The first entry points the system back at itself and must be ignored; otherwise the births
    // would add to the two rockets counted below.
    rockets.SubEmitters.Emitters = {{Ref<ParticleSystemUI>(&rockets), SubEmitterTrigger::Birth, 5},
                                    {Ref<ParticleSystemUI>(&sparks), SubEmitterTrigger::Death, 3}};
    rockets.Emit(2);
    Steps(rockets, 0.1f);
    EXPECT_EQ(rockets.Particles().size(), 2u) << "a system never emits into itself";
    EXPECT_TRUE(sparks.Particles().empty());
    // Brings the total to 33 steps, 0.55 seconds, just past the half-second life. The sparks are
    // never stepped and do not emit by themselves, so their six particles can only come from the
    // two deaths.
    Steps(rockets, 0.45f);
    EXPECT_TRUE(rockets.Particles().empty());
    EXPECT_EQ(sparks.Particles().size(), 6u) << "three where each rocket died";
}

TEST_F(Particles, QuadsFollowTheUnitSizeAndSkipInvisibleParticles) {
    ParticleSystemUI& system = Make({150, 80});
    system.Emission.Enabled = false;
    system.Shape.Enabled = false;
    system.Main.StartSpeed = 0;
    system.Emit(1, {10, 20});
    system.Simulate(1.0f / 60);
    const UiMesh* mesh = &Mesh(system);
    ASSERT_EQ(mesh->vertices.size(), 4u);
    EXPECT_EQ(mesh->indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    // A square of 100 units centred on the emit point (10, 20): 10 - 50 = -40 and 20 - 50 = -30
    // here, 60 and 70 at the opposite corner. The 150 by 80 rect has no say until RectSize is on.
    EXPECT_EQ(mesh->vertices[0].position, Vec2(-40, -30));
    EXPECT_EQ(mesh->vertices[2].position, Vec2(60, 70));
    EXPECT_EQ(mesh->vertices[1].uv, Vec2(0, 1));

    system.Renderer.RectSize = true;
    mesh = &Mesh(system);
    EXPECT_EQ(mesh->vertices[2].position - mesh->vertices[0].position, Vec2(150, 80));

    system.ColorOverLifetime.Enabled = true;
    // Alpha is zero at both ends of the life. The particle is only two steps into its five
    // seconds, so an empty mesh means it was skipped, not that it died.
    system.ColorOverLifetime.Color = Gradient({{Color::White, 0}}, {{0, 0}, {0, 1}});
    system.Simulate(1.0f / 60);
    EXPECT_TRUE(Mesh(system).vertices.empty()) << "a particle faded to nothing adds no vertices";
}

TEST_F(Particles, SlicedParticlesFitTheirBordersIntoTheQuad) {
    ParticleSystemUI& system = Make({15, 15});
    auto texture = std::make_shared<Texture>(40, 40);
    // Borders of 10 on both sides need 20 units, more than the 15 the quad has, so they shrink by
    // 15 / 20 to 7.5 each.
    system.Renderer.Icon = Sprite::Whole(texture, Vec4(10, 10, 10, 10));
    system.Renderer.NineSlice = true;
    system.Renderer.RectSize = true;
    system.Emission.Enabled = false;
    system.Shape.Enabled = false;
    system.Main.StartSpeed = 0;
    system.Emit(1, {0, 0});
    system.Simulate(1.0f / 60);
    const UiMesh& mesh = Mesh(system);
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    // The first column's quads end at the left border, squeezed to half of the 15 units.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 7.5f);
    system.Renderer.FillCenter = false;
    EXPECT_EQ(Mesh(system).vertices.size(), 8u * 4);
}

TEST_F(Particles, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    ParticleSystemUI& system = Make();
    system.Main.WorldSpace = true;
    system.Main.StartSpeed = 0;
    system.Shape.Enabled = false;
    system.Emission.Enabled = false;
    system.Emit(1);
    system.Simulate(1.0f / 60);
    const Vec2 before = Mesh(system).vertices[0].position + system.WorldOrigin();
    // No Simulate follows the move, so the rebuild alone has to shift the local vertices by the
    // opposite amount to keep the world position.
    system.GetTransform().SetPosition(system.GetTransform().Position() + Vec3(30, -12, 0));
    const Vec2 after = Mesh(system).vertices[0].position + system.WorldOrigin();
    EXPECT_NEAR(before.x, after.x, 1e-3f);
    EXPECT_NEAR(before.y, after.y, 1e-3f);
}

TEST_F(Particles, PlayingSystemsRunInTheirFramesAndRestartAfterStop) {
    ParticleSystemUI& system = Make();
    system.Play();
    Step(30);
    EXPECT_NEAR(system.PlaybackTime(), 0.5f, 1e-3f);
    system.Pause();
    Step(10);
    EXPECT_NEAR(system.PlaybackTime(), 0.5f, 1e-3f);
    // Stop clears the clock, which Pause does not: six frames later it reads 0.1, not 0.6.
    system.Stop();
    system.Play();
    Step(6);
    EXPECT_NEAR(system.PlaybackTime(), 0.1f, 1e-3f);
    EXPECT_FALSE(system.Particles().empty());
}

} // namespace
