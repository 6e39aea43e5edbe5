#include "physics_fixture.h"

using namespace engine;
using physics_testing::PhysicsTest;
using physics_testing::TriggerLog;
using Events = std::vector<std::string>;

namespace {

class Triggers : public PhysicsTest {
protected:
    Triggers()
        : zone(Box("zone", {0, 1, 0}, {2, 2, 2}, true))
        , zoneLog(zone.Owner().Add<TriggerLog>()) {}

    /// A walker-sized solid capsule far from the zone, with a log of its own.
    SceneObject& Walker(const std::string& name = "walker") {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition({10, 0, 0});
        auto& capsule = o.Add<CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        o.Add<TriggerLog>();
        return o;
    }

    BoxCollider& zone;
    TriggerLog& zoneLog;
};

} // namespace

TEST_F(Triggers, MovingATransformRaisesEnterAndExitOnBothObjects) {
    SceneObject& walker = Walker();
    auto& walkerLog = *walker.Get<TriggerLog>();
    Step(3);
    EXPECT_TRUE(zoneLog.Take().empty());

    walker.GetTransform().SetPosition({0.5f, 0, 0});
    Step(2);
    EXPECT_EQ(zoneLog.Take(), Events{"+walker"});
    EXPECT_EQ(walkerLog.Take(), Events{"+zone"});

    walker.GetTransform().SetPosition({0.2f, 0, 0.3f}); // still inside: nothing new
    Step(2);
    EXPECT_TRUE(zoneLog.Take().empty());

    walker.GetTransform().SetPosition({-3, 0, 0});
    Step(2);
    EXPECT_EQ(zoneLog.Take(), Events{"-walker"});
    EXPECT_EQ(walkerLog.Take(), Events{"-zone"});

    // A zone that moves onto a resting collider reports it too.
    zone.Owner().GetTransform().SetPosition({-3, 1, 0});
    Step(2);
    EXPECT_EQ(zoneLog.Take(), Events{"+walker"});
}

TEST_F(Triggers, AKinematicBodyCarriesItsCollidersThroughTheZone) {
    SceneObject& box = SceneObject::Create("box");
    box.GetTransform().SetPosition({-3, 1, 0});
    box.Add<Rigidbody>().SetKinematic(true);
    box.Add<TriggerLog>();
    SceneObject& lid = SceneObject::Create("lid", &box.GetTransform());
    lid.Add<BoxCollider>().SetSize({0.4f, 0.1f, 0.4f});

    std::vector<Events> seen;
    for (int i = 0; i <= 60; ++i) {
        box.GetTransform().SetPosition({-3 + 0.1f * static_cast<float>(i), 1, 0});
        Step();
        if (auto e = zoneLog.Take(); !e.empty()) seen.push_back(e);
    }
    // The child collider is what entered; the body's object hears it as well.
    EXPECT_EQ(seen, (std::vector<Events>{{"+lid"}, {"-lid"}}));
    EXPECT_EQ(box.Get<TriggerLog>()->Take(), (Events{"+zone", "-zone"}));
}

TEST_F(Triggers, DeactivatingForgetsOverlapsAndReactivatingEntersAgain) {
    SceneObject& walker = Walker();
    walker.GetTransform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(zoneLog.Take(), Events{"+walker"});

    walker.SetActive(false);
    Step(3);
    EXPECT_TRUE(zoneLog.Take().empty()); // no exit for it
    EXPECT_TRUE(world.OverlapBox({0, 1, 0}, {1, 1, 1}, Quat(1, 0, 0, 0), Layers::All, QueryTriggers::Ignore).empty());

    walker.SetActive(true);
    Step(2);
    EXPECT_EQ(zoneLog.Take(), Events{"+walker"});

    // A destroyed partner is forgotten the same way, and the zone sees the next one enter.
    Destroy(walker);
    Step(2);
    SceneObject& next = Walker("next");
    next.GetTransform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(zoneLog.Take(), Events{"+next"});

    // A disabled zone forgets too, and reports its occupant again when enabled.
    zone.SetEnabled(false);
    Step(2);
    zone.SetEnabled(true);
    Step(2);
    EXPECT_EQ(zoneLog.Take(), Events{"+next"});
}

TEST_F(Triggers, CollidersOfOneBodyDoNotTriggerEachOther) {
    SceneObject& box = SceneObject::Create("box");
    box.GetTransform().SetPosition({5, 1, 0});
    box.Add<Rigidbody>().SetKinematic(true);
    box.Add<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& log = box.Add<TriggerLog>();
    SceneObject& own = SceneObject::Create("own zone", &box.GetTransform());
    own.Add<BoxCollider>().SetTrigger(true);
    Step(3);
    EXPECT_TRUE(log.Take().empty());
}
