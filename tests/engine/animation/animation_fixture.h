#pragma once

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_system.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace testing_support {

/// An application with the animation step installed and a rig: a root with a child "Arm".
class AnimationTest : public EngineTest {
protected:
    AnimationTest() { app.AddModule<engine::AnimationSystem>(); }

    engine::SceneObject& root = engine::SceneObject::Create("Rig");
    engine::SceneObject& arm = engine::SceneObject::Create("Arm", &root.GetTransform());

    float ArmX() const { return arm.GetTransform().LocalPosition().x; }
};

/// Writes down the events it hears.
struct EventLog : engine::Component, engine::AnimationEventReceiver {
    std::vector<std::string> heard;
    void OnAnimationEvent(const engine::AnimationEvent& e) override { heard.push_back(e.function); }
};

/// A straight move of the arm along x from 0 to `distance` over `seconds`.
inline engine::ClipPtr MoveClip(std::string name, float seconds, float distance,
                                engine::WrapMode wrap = engine::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>(std::move(name), wrap);
    clip->SetCurve("Arm", engine::ClipProperty::PositionX, engine::Curve::Linear(0, 0, seconds, distance));
    return clip;
}

} // namespace testing_support
