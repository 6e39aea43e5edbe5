#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace physics_testing {

/// Notes every trigger enter and exit its object hears, as "+other" and "-other".
struct TriggerLog : engine::Component {
    std::vector<std::string> events;
    void OnTriggerEnter(engine::Collider& other) override { events.push_back("+" + other.Owner().Name()); }
    void OnTriggerExit(engine::Collider& other) override { events.push_back("-" + other.Owner().Name()); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

/// A running application with a physics world and helpers that build simple colliders.
class PhysicsTest : public testing_support::EngineTest {
protected:
    PhysicsTest()
        : world(app.AddModule<engine::PhysicsWorld>()) {}

    /// A box at `position` with edges `size`, solid unless `trigger`.
    engine::BoxCollider& Box(const std::string& name, engine::Vec3 position, engine::Vec3 size, bool trigger = false,
                             int layer = engine::Layers::Default) {
        engine::SceneObject& o = engine::SceneObject::Create(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(position);
        auto& box = o.Add<engine::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }

    /// A floor 20 m square whose top is at y = 0.
    engine::BoxCollider& Floor() { return Box("floor", {0, -0.5f, 0}, {20, 1, 20}); }

    engine::PhysicsWorld& world;
};

} // namespace physics_testing
