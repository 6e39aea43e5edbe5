// How long a shop-sized bake takes, and a frame of walkers and physics.

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

void Solid(Vec3 position, Vec3 size) {
    SceneObject& o = SceneObject::Create("solid");
    o.GetTransform().SetPosition(position);
    o.Add<BoxCollider>().SetSize(size);
}

/// A 10 by 12 m shop: walls, a till counter and two rows of tall shelf units.
void BuildShop() {
    Solid({0, -0.1f, 0}, {10, 0.2f, 12});
    Solid({0, 1.5f, 6}, {10, 3, 0.2f});
    Solid({0, 1.5f, -6}, {10, 3, 0.2f});
    Solid({5, 1.5f, 0}, {0.2f, 3, 12});
    Solid({-5, 1.5f, 0}, {0.2f, 3, 12});
    Solid({3.5f, 0.5f, 4}, {2, 1, 0.8f});
    for (int row = 0; row < 2; ++row) {
        for (int unit = 0; unit < 4; ++unit) {
            // Units stand at x = -3, -0.8, 1.4 and 3.6, which leaves gaps of 2.2 - 1.8 = 0.4 m
            // between neighbours. The rows are at z = -3 and z = 0.5.
            Solid({-3.0f + 2.2f * static_cast<float>(unit), 1, -3.0f + 3.5f * static_cast<float>(row)},
                  {1.8f, 2, 0.6f});
        }
    }
}

void Bake(benchmark::State& state) {
    Application app(ApplicationSettings{.fixedFrameTime = 1.0f / 60});
    app.AddModule<PhysicsWorld>();
    app.AddModule<Navigation>();
    BuildShop();
    auto& surface = SceneObject::Create("NavMesh").Add<NavMeshSurface>();
    // Only Build is timed. The shop is made once before the loop, and each round bakes the same
    // surface again.
    for (auto _ : state)
        benchmark::DoNotOptimize(surface.Build());
}
BENCHMARK(Bake)->Unit(benchmark::kMillisecond);

void WalkingFrame(benchmark::State& state) {
    Application app(ApplicationSettings{.fixedFrameTime = 1.0f / 60});
    app.AddModule<PhysicsWorld>();
    app.AddModule<Navigation>();
    BuildShop();
    SceneObject::Create("NavMesh").Add<NavMeshSurface>().Build();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& o = SceneObject::Create("walker");
        // Twenty walkers to a row, 0.4 m apart: walker 25 starts at x = -4 + 0.4 * 5 = -2 and z =
        // -5.5 + 0.1 = -5.4.
        o.GetTransform().SetPosition(
            {-4 + 0.4f * static_cast<float>(i % 20), 0, -5.5f + 0.1f * static_cast<float>(i / 20)});
        auto& capsule = o.Add<CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetTrigger(true);
        agents.push_back(&o.Add<NavMeshAgent>());
    }
    int frame = 0;
    for (auto _ : state) {
        // Send everyone across the shop and back now and then, so that paths are planned too.
        if (frame++ % 240 == 0) {
            // frame has already been raised here. At the first send it is 1, and 1 / 240 = 0 is
            // even, which gives z = 5; at the second it is 241, which gives -5. The goals thus
            // swap every 240 frames, or 4 simulated seconds.
            const float z = (frame / 240) % 2 == 0 ? 5.0f : -5.0f;
            for (std::size_t i = 0; i < agents.size(); ++i) {
                // Walkers keep their column, so those twenty apart in the list share a goal.
                agents[i]->SetDestination({-4 + 0.4f * static_cast<float>(i % 20), 0, z});
            }
        }
        app.Frame(1.0f / 60);
    }
}
// Arg is the number of walkers, read through state.range(0). Comparing the two runs shows how the
// cost of a frame grows with the crowd.
BENCHMARK(WalkingFrame)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
