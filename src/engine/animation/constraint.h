#pragma once

#include "engine/animation/animation_system.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace engine {

/// One object a constraint follows, and how much it counts against the others.
struct ConstraintSource {
    Ref<SceneObject> source;
    float weight = 1;
};

/// Makes its object's transform follow other objects, after the animation players have posed
/// them. A constraint works while its component is enabled and its `Active` switch is on.
class Constraint : public Animated {
public:
    float weight = 1; ///< 0..1: how far the object goes from where it is towards the followed place.

    void SetActive(bool active) { _active = active; }
    [[nodiscard]] bool Active() const { return _active; }

    void AddSource(SceneObject& source, float sourceWeight = 1) {
        _sources.push_back({Ref<SceneObject>(source), sourceWeight});
    }
    void ClearSources() { _sources.clear(); }
    [[nodiscard]] std::vector<ConstraintSource>& Sources() { return _sources; }

    void Advance(float seconds) final;

protected:
    Constraint()
        : Animated(AnimationPass::Constraints) {}
    /// Moves the transform; called only with at least one live source of positive weight.
    virtual void Follow(Transform& transform, float totalWeight) = 0;
    /// Calls `f(transform, weight)` for each live source of positive weight.
    template <class F> void EachSource(F&& f) const {
        for (const auto& s : _sources) {
            if (SceneObject* o = s.source.Get(); o && s.weight > 0) f(o->GetTransform(), s.weight);
        }
    }
    /// The sources' rotations blended by weight.
    [[nodiscard]] Quat BlendedSourceRotation(float totalWeight) const;

private:
    std::vector<ConstraintSource> _sources;
    bool _active = true;
};

/// Keeps the object at the weighted average of its sources' positions plus an offset.
class PositionConstraint final : public Constraint {
public:
    Vec3 offset{0};                    ///< World metres added to the followed position.
    bool x = true, y = true, z = true; ///< Which world axes follow.

protected:
    void Follow(Transform& transform, float totalWeight) override;
};

/// Keeps the object turned like its sources (blended), then turned by an offset.
class RotationConstraint final : public Constraint {
public:
    Vec3 offset{0}; ///< Euler degrees applied after the followed rotation.

protected:
    void Follow(Transform& transform, float totalWeight) override;
};

/// Moves and turns the object as if it were a child of its sources: each source carries the
/// object at its own offset, and the results blend by weight.
class ParentConstraint final : public Constraint {
public:
    /// The offsets for each source, in that source's space (index by source).
    std::vector<Vec3> translationOffsets;
    std::vector<Vec3> rotationOffsets; ///< Euler degrees.

    /// Takes the offsets from where the object is now, so switching on does not move it.
    void CaptureOffsets();

protected:
    void Follow(Transform& transform, float totalWeight) override;
};

/// Turns the object's forward axis towards the weighted average of its sources' positions.
class LookAtConstraint final : public Constraint {
public:
    float roll = 0; ///< Degrees around the looking axis.
    Vec3 worldUp = Up;
    Vec3 offset{0}; ///< Euler degrees applied after looking.

protected:
    void Follow(Transform& transform, float totalWeight) override;
};

} // namespace engine
