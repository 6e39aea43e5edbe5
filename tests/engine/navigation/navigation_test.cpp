/*
 * Bakes a navigation mesh from the colliders of a small walled room and checks queries on it, then
 * lets agents walk it. The fixture sets up the room and an unbuilt surface; each test adds its own
 * obstacles, calls Build and only then asks for points, paths or destinations, because these need
 * a baked mesh. Walking tests advance the application step by step and judge the agents by their
 * transforms, velocities and path state.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

#include <algorithm>

using namespace engine;

namespace {

/// Notes the names of the colliders that enter its object's trigger.
struct Arrivals : Component {
    std::vector<std::string> entered;
    // Appends without looking for duplicates, so an object that left and came back would be listed
    // twice.
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.Owner().Name()); }
};

/// A 10 by 10 m room walled in, with a 2 by 2 m box 1.5 m tall in the middle.
class Room : public testing_support::EngineTest {
protected:
    Room()
        : physics(app.AddModule<PhysicsWorld>())
        , nav(app.AddModule<Navigation>()) {
        // The floor's centre is half its thickness below zero, which puts its top at y = 0.
        // Heights in the tests are therefore heights above walkable ground.
        Solid("floor", {0, -0.1f, 0}, {10, 0.2f, 10});
        Solid("north", {0, 1, 5}, {10, 2, 0.2f});
        Solid("south", {0, 1, -5}, {10, 2, 0.2f});
        Solid("east", {5, 1, 0}, {0.2f, 2, 10});
        Solid("west", {-5, 1, 0}, {0.2f, 2, 10});
        Solid("crate", {0, 0.75f, 0}, {2, 1.5f, 2});
        SceneObject& o = SceneObject::Create("NavMesh");
        surface = &o.Add<NavMeshSurface>();
    }

    void Solid(const std::string& name, Vec3 position, Vec3 size) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        o.Add<BoxCollider>().SetSize(size);
    }

    /// A shopper-like walker: agent plus a trigger capsule that destination areas notice.
    NavMeshAgent& Walker(const std::string& name, Vec3 position) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        auto& capsule = o.Add<CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        capsule.SetTrigger(true);
        auto& agent = o.Add<NavMeshAgent>();
        agent.speed = 1.4f;
        return agent;
    }

    // Looks at x and z only, so a point above the crate counts as inside too. A margin of 0.2
    // widens the half width from 1 to 1.2 m on each side.
    static bool InsideCrate(Vec3 p, float margin) { return std::abs(p.x) < 1 + margin && std::abs(p.z) < 1 + margin; }

    PhysicsWorld& physics;
    Navigation& nav;
    // Set by the constructor but not yet built, so that a test can add colliders or change the
    // surface's settings before it calls Build.
    NavMeshSurface* surface = nullptr;
};

} // namespace

TEST_F(Room, BakesAroundTheCrateWithoutAnIslandOnTop) {
    int bakes = 0;
    surface->baked += [&] { ++bakes; };
    ASSERT_TRUE(surface->Build());
    EXPECT_EQ(bakes, 1);
    EXPECT_TRUE(nav.HasMesh());

    // The crate's top is not walkable: a point on it snaps to the floor beside it.
    const auto onTop = nav.SamplePosition({0, 1.5f, 0}, 3);
    ASSERT_TRUE(onTop);
    EXPECT_NEAR(onTop->position.y, 0, 0.1f);
    EXPECT_FALSE(InsideCrate(onTop->position, 0.25f));
    // Five metres up, a search distance of 1 reaches down to y = 4 only, far above both the
    // crate's top and the floor.
    EXPECT_FALSE(nav.SamplePosition({0, 5, 0}, 1));

    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // A way round the crate has to bend at least once between its two ends, hence three corners or
    // more.
    ASSERT_GE(path.corners.size(), 3u);
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += glm::distance(path.corners[i - 1], path.corners[i]);
        // Each leg passes beside the crate, never over it.
        for (float t = 0; t <= 1; t += 0.05f) {
            EXPECT_FALSE(InsideCrate(glm::mix(path.corners[i - 1], path.corners[i], t), 0.2f));
        }
    }
    // The straight line would be 6 m. Bending at (1.2, -1.2) and (1.2, 1.2), the path comes to
    // about 2.16 + 2.4 + 2.16 = 6.7 m.
    EXPECT_GT(length, 6.5f);
    EXPECT_NEAR(path.corners.back().z, 3, 0.05f);

    const auto ray = nav.Raycast({0, 0, -3}, {0, 0, 3});
    ASSERT_TRUE(ray);
    EXPECT_TRUE(ray->hit);
    // The crate's near face is at z = -1. The ray ends about 0.3 m before it, where the walkable
    // ground stops.
    EXPECT_NEAR(ray->position.z, -1.3f, 0.15f);
    EXPECT_FALSE(nav.Raycast({-3, 0, -3}, {-3, 0, 3})->hit);

    surface->RemoveData();
    EXPECT_FALSE(nav.HasMesh());
    EXPECT_FALSE(nav.SamplePosition({0, 0, -3}, 1));
    // path still holds the corners found earlier, so the return value, not the contents of path,
    // tells whether a way was found.
    EXPECT_FALSE(nav.CalculatePath({0, 0, -3}, {0, 0, 3}, path));
}

TEST_F(Room, SeedsLeaveOutGroundThatCannotBeWalkedTo) {
    // A closed pen, larger than an island: kept without seeds, dropped with a seed outside it.
    Solid("pen north", {3, 1, -1.4f}, {3.4f, 2, 0.2f});
    Solid("pen south", {3, 1, -4.6f}, {3.4f, 2, 0.2f});
    Solid("pen east", {4.6f, 1, -3}, {0.2f, 2, 3.4f});
    Solid("pen west", {1.4f, 1, -3}, {0.2f, 2, 3.4f});
    // The pen's walls leave 3 m of floor each way, from x = 1.5 to 4.5 and z = -4.5 to -1.5, and
    // this is the centre of it.
    const Vec3 inside{3, 0, -3};
    ASSERT_TRUE(surface->Build());
    EXPECT_TRUE(nav.SamplePosition(inside, 0.5f));

    // The seed stands in the open room, which has no way into the pen, so the new bake drops the
    // pen's floor. The last check makes sure that the room's own floor is kept.
    surface->seeds = {{-3, 0, 3}};
    ASSERT_TRUE(surface->Build());
    EXPECT_FALSE(nav.SamplePosition(inside, 0.5f));
    EXPECT_TRUE(nav.SamplePosition({-3, 0, -3}, 0.5f));
}

TEST_F(Room, AnInactiveUnitIsWalkedAroundFromTheStart) {
    Solid("unit", {-3, 0.75f, 3}, {1.5f, 1.5f, 1.5f});
    app.Scenes().ActiveOrDefault().Find("unit")->SetActive(false);
    ASSERT_TRUE(surface->Build());
    // The unit reaches 0.75 m from its centre, so a search of 0.5 m cannot find the floor beside
    // it. An empty answer means that the ground under the unit was left out of the mesh.
    EXPECT_FALSE(nav.SamplePosition({-3, 0, 3}, 0.5f));

    // The setting is read when the mesh is baked, so it takes a second Build to open up the ground
    // under the unit.
    surface->includeInactive = false;
    ASSERT_TRUE(surface->Build());
    EXPECT_TRUE(nav.SamplePosition({-3, 0, 3}, 0.5f));
}

TEST_F(Room, AWalkerReachesTheAreaItHeadsForAndStaysThere) {
    ASSERT_TRUE(surface->Build());
    SceneObject& area = SceneObject::Create("area");
    area.GetTransform().SetPosition({0, 1, 3});
    auto& box = area.Add<BoxCollider>();
    box.SetSize({1.5f, 2, 1.5f});
    box.SetTrigger(true);
    auto& arrivals = area.Add<Arrivals>();

    NavMeshAgent& agent = Walker("shopper", {0.5f, 0, -3});
    // The area's centre is 1 m above the floor, so the destination does not have to lie on the
    // mesh itself. Start and goal are on opposite sides of the crate, which forces a way round it.
    ASSERT_TRUE(agent.SetDestination(area.GetTransform().Position()));
    EXPECT_TRUE(agent.PathPending() || agent.HasPath());

    float topSpeed = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        Step();
        const Vec3 p = agent.GetTransform().Position();
        EXPECT_FALSE(InsideCrate(p, 0.2f)) << p.x << "," << p.z;
        topSpeed = std::max(topSpeed, glm::length(agent.Velocity()));
    }
    // Comparing the whole list also checks that the walker entered once only, without drifting out
    // and in again.
    EXPECT_EQ(arrivals.entered, std::vector<std::string>{"shopper"});
    EXPECT_LE(topSpeed, 1.4f + 0.01f);
    EXPECT_GT(topSpeed, 1.2f);
    // Arriving does not clear the path. Code that waits for an arrival has to compare the
    // remaining distance with the stopping distance instead of waiting for HasPath to turn false.
    EXPECT_TRUE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Complete);
    EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance + 0.01f);

    // Arrived: it stands still, facing the way it came in.
    const Vec3 rest = agent.GetTransform().Position();
    const std::uint64_t version = agent.GetTransform().Version();
    StepSeconds(3);
    // Stricter than comparing positions: an agent at rest must not write to its transform at all,
    // not even the same values.
    EXPECT_EQ(agent.GetTransform().Version(), version);
    EXPECT_LT(glm::length(agent.Velocity()), 1e-3f);
    EXPECT_NEAR(rest.y, 0, 0.1f);
    EXPECT_GT(glm::dot(agent.GetTransform().Forward(), Forward), 0.5f);
}

TEST_F(Room, AWalkerTurnedAwayTurnsToItsWayBeforeItWalks) {
    ASSERT_TRUE(surface->Build());
    const struct {
        const char* what;
        float yaw; ///< Degrees from the way it is sent.
    } cases[] = {{"back to its way", 180}, {"side to its way", 90}, {"half turned", 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent& agent = Walker(c.what, {-3, 0, -3});
        agent.GetTransform().SetRotation(AngleAxis(c.yaw, Up));
        ASSERT_TRUE(agent.SetDestination({-3, 0, 2}));
        int walkingLooks = 0;
        for (int i = 0; i < 60 * 6; ++i) {
            Step();
            const Vec3 v = agent.Velocity();
            // Slow frames are passed over, because turning on the spot is allowed and a velocity
            // near zero has no direction to normalize.
            if (glm::length(v) < 0.5f) continue;
            ++walkingLooks;
            // A positive dot product means that the walker faces within 90 degrees of the way it
            // moves, so it never walks backwards.
            ASSERT_GT(glm::dot(agent.GetTransform().Forward(), glm::normalize(v)), 0.0f) << "frame " << i;
        }
        // Makes sure that the facing was really checked on a walking agent, since one that never
        // set off would skip every look.
        EXPECT_GT(walkingLooks, 60);
        EXPECT_LT(glm::distance(agent.GetTransform().Position(), Vec3(-3, 0, 2)), agent.stoppingDistance + 0.06f);
        // The walkers share one start and one goal, so each is switched off before the next sets
        // out.
        agent.Owner().SetActive(false);
    }
}

TEST_F(Room, StoppingKeepsTheDestinationForResuming) {
    ASSERT_TRUE(surface->Build());
    NavMeshAgent& agent = Walker("shopper", {-3, 0, -3});
    ASSERT_TRUE(agent.SetDestination({-3, 0, 3}));
    StepSeconds(1);
    agent.Stop();
    StepSeconds(1);
    const Vec3 stopped = agent.GetTransform().Position();
    StepSeconds(1);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), stopped), 1e-3f);
    EXPECT_TRUE(agent.IsStopped());

    // Moved by its transform while stopped (a step up to the till), it stays where it was put.
    agent.GetTransform().SetPosition({-3.5f, 0, -1});
    StepSeconds(0.5f);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), Vec3(-3.5f, 0, -1)), 1e-3f);

    // No new destination is given: the one set before Stop still holds, and the walker gets there
    // from the place it was moved to.
    agent.Resume();
    StepSeconds(6);
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), Vec3(-3, 0, 3)), agent.stoppingDistance + 0.06f);

    ASSERT_TRUE(agent.Warp({3, 0, -3}));
    // Warp drops the path along with the old position, so a warped agent needs a new
    // SetDestination to walk on.
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), Vec3(3, 0, -3)), 0.05f);
}

TEST_F(Room, AQueueOfWalkersWithoutSeparationSettles) {
    ASSERT_TRUE(surface->Build());
    // Each walker heads half a metre behind the one ahead, which is closer than two radii;
    // every second it looks again, as a queue in the shop does.
    const Vec3 till{3, 0, 3};
    std::vector<NavMeshAgent*> queue;
    for (int i = 0; i < 5; ++i) {
        NavMeshAgent& a = Walker("shopper " + std::to_string(i), {-4 + 0.6f * static_cast<float>(i), 0, -4});
        a.avoidance = ObstacleAvoidance::None;
        a.stoppingDistance = 0.05f;
        queue.push_back(&a);
    }
    auto lineUp = [&] {
        queue[0]->SetDestination(till);
        for (std::size_t i = 1; i < queue.size(); ++i) {
            // The mark is taken from where the walker ahead is now, not from where it is going.
            // The line therefore forms only over repeated calls, from the front to the back.
            queue[i]->SetDestination(queue[i - 1]->GetTransform().Position() - Forward * 0.5f);
        }
    };
    for (int second = 0; second < 25; ++second) {
        lineUp();
        StepSeconds(1);
    }
    // Positions are noted once the line has had 25 seconds to form. The same orders are then
    // repeated for four more seconds, which must not shift anyone.
    std::vector<Vec3> settled;
    for (auto* a : queue)
        settled.push_back(a->GetTransform().Position());
    for (int second = 0; second < 4; ++second) {
        lineUp();
        StepSeconds(1);
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 p = queue[i]->GetTransform().Position();
        EXPECT_LT(glm::distance(p, settled[i]), 0.01f); // no jostling
        // Each stops within its stopping distance of its mark, so the line may lean a little.
        const float slack = 0.06f * static_cast<float>(i + 1);
        // Errors add up along the line: for i = 3 the slack is 0.06 * 4 = 0.24 m around a mark at
        // z = 3 - 1.5 = 1.5.
        EXPECT_NEAR(p.x, till.x, slack);
        EXPECT_NEAR(p.z, till.z - 0.5f * static_cast<float>(i), slack);
    }
}
