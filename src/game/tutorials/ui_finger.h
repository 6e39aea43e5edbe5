#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Animator;
class SceneObject;
class Transform;
} // namespace engine
class Instruction;

/// The HUD's pointing finger. It follows an object of the shop floor on the screen, keeping
/// inside the screen's edges and showing while the object is near, in view and within the distance
/// it was given, so that a player still too far is shown where to go; its bubble shows while the
/// object is near and in view. It also plays the sticks' swipe and drag hints. Its animator has the
/// triggers "Idle", "Hide", "Drag" and "Swipe" and the bools "Show" and "holdIdle".
class UIFinger final : public engine::Component {
public:
    /// Squared metres from the camera within which a tracked object counts as near.
    static constexpr float NEAR_SQUARED = 12;
    /// Pixels kept free at each edge of the screen.
    static constexpr float EDGE = 100;

    engine::Ref<Instruction> _instruction;
    engine::Ref<engine::Animator> _fingerAnimator;

    /// Follows `target` (none: hides) with a bubble text; `distance` above 0 limits how far from
    /// the camera the finger shows, `holdIdle` plays the press-and-hold motion.
    void TrackObject(engine::Transform* target, const std::string& message, float distance, bool holdIdle);
    void UntrackObject();
    void Idle(const std::string& message);
    void Hide();
    void Swipe(const std::string& message);
    void Drag(const std::string& message);

    [[nodiscard]] engine::Transform* Target() const;
    [[nodiscard]] bool IsTracking() const { return _canTrack; }

protected:
    void OnLateFrame() override;

private:
    /// Whether a hold at a screen point reaches `target`, when it is something held (a shelf).
    [[nodiscard]] static bool HoldLandsAt(const engine::SceneObject& target, engine::Vec2 at);
    void SetTrigger(const char* name);
    void SetBool(const char* name, bool value);

    engine::Ref<engine::SceneObject> _targetObjectInWorld;
    bool _canTrack = false;
    float _distance = 0; ///< Metres.
};
