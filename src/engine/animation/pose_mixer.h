#pragma once

#include "engine/animation/animated_properties.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace engine {

/// Samples clips on one object tree and blends them by weight. Each frame: `Begin`, one `Add` per
/// playing clip, then `Apply`. Where the weights add up to less than one, the remainder keeps the
/// value the object has, so fading a clip in or out never pops. Rotations blend as quaternions.
/// Binding a clip resolves its paths once; sampling then allocates nothing.
class PoseMixer {
public:
    explicit PoseMixer(SceneObject& root)
        : _root(&root) {}

    /// Resolves a clip's curves on the tree and returns its binding number (the same clip twice
    /// gives the same number). Paths that name no object are skipped.
    int Bind(const ClipPtr& clip);
    [[nodiscard]] const ClipPtr& Clip(int binding) const { return _bindings[binding].clip; }

    void Begin();
    /// Adds the pose of a binding at `time` (clip seconds, already wrapped) with `weight` (0..1).
    void Add(int binding, float time, float weight);
    void Apply();

    /// Delivers the events of a clip whose running time moved from `from` to `to` (seconds,
    /// unwrapped: a looping clip passes each event once per loop). An event at `from` counts, one at
    /// `to` waits for the next call, except at the end of a clip that does not loop (`atEnd`).
    void FireEvents(const AnimationClip& clip, float from, float to, bool atEnd) const;

    [[nodiscard]] SceneObject& Root() const { return *_root; }

private:
    struct TransformChannel {
        Ref<SceneObject> target;
        Vec3 position{0}, positionWeight{0};
        Vec4 rotation{0};
        float rotationWeight = 0;
        Vec3 scale{0}, scaleWeight{0};
        float activeWeight = 0;
        bool active = false;
    };
    struct FloatChannel {
        Ref<SceneObject> target;
        const AnimatedProperties::Accessor* accessor = nullptr;
        float value = 0, weight = 0;
    };
    /// A curve that drives one component of a channel directly.
    struct Item {
        int curve = 0;
        int channel = 0;
        ClipProperty property = ClipProperty::PositionX;
    };
    /// The rotation curves of one target (Euler or quaternion components; -1 where absent).
    struct RotationGroup {
        int channel = 0;
        int curves[4] = {-1, -1, -1, -1};
        bool quaternion = false;
    };
    struct Binding {
        ClipPtr clip;
        std::vector<Item> items;
        std::vector<RotationGroup> rotations;
    };

    int TransformChannelFor(SceneObject& target);
    int FloatChannelFor(SceneObject& target, const AnimatedProperties::Accessor* accessor);

    SceneObject* _root;
    std::vector<Binding> _bindings;
    std::vector<TransformChannel> _transforms;
    std::vector<FloatChannel> _floats;
};

} // namespace engine
