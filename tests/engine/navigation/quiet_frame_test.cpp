// A frame in which nothing moves must not allocate in the physics and walking paths.

#include "support/allocation_counter.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::AllocationCounter;

namespace {

class QuietFrame : public testing_support::EngineTest {
protected:
    QuietFrame() {
        app.AddModule<PhysicsWorld>();
        app.AddModule<Navigation>();
    }
    static BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        auto& box = o.Add<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
};

} // namespace

TEST_F(QuietFrame, RestingBodiesTriggersAndAgentsAllocateNothing) {
    Box("floor", {0, -0.1f, 0}, {10, 0.2f, 10});
    Box("zone", {2, 1, 2}, {2, 2, 2}, true);
    SceneObject& box = SceneObject::Create("box");
    // Starts inside the zone and falls 0.8 m to rest with its centre at y = 0.2. It is still
    // inside there, so the measured frames include a lasting trigger overlap.
    box.GetTransform().SetPosition({2, 1, 2});
    box.Add<Rigidbody>();
    box.Add<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    SceneObject& nav = SceneObject::Create("NavMesh");
    // The floor has to exist before the bake, and the bake has to succeed before the walker can be
    // given a destination.
    ASSERT_TRUE(nav.Add<NavMeshSurface>().Build());
    SceneObject& walker = SceneObject::Create("walker");
    walker.GetTransform().SetPosition({-3, 0, -3});
    auto& agent = walker.Add<NavMeshAgent>();
    // One metre of walking, short enough to be over before counting starts; planning and following
    // a path are not what is measured.
    ASSERT_TRUE(agent.SetDestination({-2, 0, -3}));
    StepSeconds(5); // the box settles and sleeps, the walker arrives

    AllocationCounter::Arm();
    Step(30);
    // Disarm ends the counting as it returns the total, so whatever a failed expectation allocates
    // for its message is left out.
    EXPECT_EQ(AllocationCounter::Disarm(), 0u);
}
