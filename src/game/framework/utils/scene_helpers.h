#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Camera;
class Transform;
} // namespace engine

/// Waits until the game time has moved on by `frames` of the current frame's length.
engine::WaitUntil WaitForUpdates(int frames);
/// The same with the fixed step.
engine::WaitUntil WaitForFixedUpdates(int frames);

/// The layers that the game moves boxes between.
struct Layers {
    static constexpr std::string_view DEFAULT_LAYER = "Default";
    static constexpr std::string_view RENDER_TOP_LAYER = "RenderTop";
    static constexpr std::string_view INTERACTIVE_LAYER = "Interactive";
};

/// The engine's built-in layer names, spelled as they stand.
struct SceneObjectLayers {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view TransparentFX = "TransparentFX";
    static constexpr std::string_view IngoreRaycast = "Ingore Raycast";
    static constexpr std::string_view Water = "Water";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view PostProcessing = "Post Processing";
};

struct SceneObjectTags {
    static constexpr std::string_view Untagged = "Untagged";
    static constexpr std::string_view Respawn = "Respawn";
    static constexpr std::string_view Finish = "Finish";
    static constexpr std::string_view EditorOnly = "EditorOnly";
    static constexpr std::string_view MainCamera = "MainCamera";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view GameController = "GameController";
};

/// A stored local pose.
struct PositionRotation {
    engine::Vec3 Position{0};
    engine::Quat Rotation{1, 0, 0, 0};
};

/// Sets the application's target frame rate when created.
class TargetFramerate final : public engine::Component {
public:
    int _frameRate = 60;

protected:
    void OnCreate() override;
};

/// Gives the animator beside it a random cycle offset each time it is enabled, so that looping
/// animations of identical objects do not run in step.
class AnimatorRandomOffset final : public engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Animator> _animator;
};

/// Sets the playback speed of the timeline beside it on its first frame.
class TimelineSpeed final : public engine::Component {
public:
    int _layer = 0;
    float _speed = 1;
    void UpdateSpeed();

protected:
    void OnFirstFrame() override { UpdateSpeed(); }
};

/// Forwards an animation event to its listeners.
class AnimatorCallback final : public engine::Component {
public:
    engine::CallbackList<> OnCallback;
    void Callback() { OnCallback.Invoke(); }
};

/// Removes its object one frame after its first frame.
class DisableOnBacked final : public engine::Component {
protected:
    void OnFirstFrame() override { StartRoutine(RemoveSoon()); }

private:
    engine::Routine RemoveSoon();
};

/// Base of the editing helpers that pose objects.
class HelperComponent : public engine::Component {
public:
    virtual void Apply() {}
    virtual void UnApply() {}
};

/// Poses objects like a set of targets, and puts them back; an editing tool that removes itself
/// when the game runs.
class PositionsSetterHelper final : public HelperComponent {
public:
    std::vector<engine::Transform*> targetPostions;
    std::vector<engine::Transform*> objectsToPositionate;
    std::vector<PositionRotation> cachedPosition;
    bool isCached = false;

    void CachePoses();
    void Apply() override;
    void UnApply() override;

protected:
    void OnFirstFrame() override;
};

/// Where a world point lies for a camera, and where its screen-edge marker belongs.
class FrustumUtility {
public:
    /// True when the target is in view; `position` is its screen point then, or else the screen
    /// point where the line of sight to it leaves the view through a side.
    static bool IsInFrustum(const engine::Transform& target, const engine::Camera& camera, engine::Vec3& position);
};
