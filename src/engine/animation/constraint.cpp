/*
 * Moves or turns an object towards a weighted blend of its sources once per animation step.
 * Advance() sums the weights of the usable sources and hands the total to Follow(), where each
 * kind of constraint turns weights into shares: weights 1 and 3 give 0.25 and 0.75. The
 * constraint's own weight then decides how far the transform goes from its present value to that
 * result.
 */
#include "engine/animation/constraint.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

Vec4 AsVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat AsQuat(Vec4 v) { return Quat(v.w, v.x, v.y, v.z); }

/// Adds a rotation to a running weighted sum, keeping the sum on one side of the sphere.
void Accumulate(Vec4& sum, Quat q, float weight) {
    Vec4 v = AsVec4(q);
    // A quaternion and its negative are the same rotation, so without the flip two nearly equal
    // rotations could cancel in the sum.
    if (glm::dot(sum, v) < 0) v = -v;
    sum += v * weight;
}

Quat Normalized(Vec4 v, Quat fallback) {
    const float len = glm::length(v);
    return len > 1e-6f ? AsQuat(v / len) : fallback;
}

} // namespace

void Constraint::Advance(float /*seconds*/) {
    if (!_active || weight <= 0) return;
    float total = 0;
    EachSource([&](Transform&, float w) { total += w; });
    // Stopping here means the divisions by the total in Follow() never meet zero.
    if (total <= 0) return;
    Follow(GetTransform(), total);
}

Quat Constraint::BlendedSourceRotation(float totalWeight) const {
    Vec4 sum{0};
    Quat first{1, 0, 0, 0};
    bool any = false;
    EachSource([&](Transform& t, float w) {
        // The first usable source stands in if the blended rotations cancel out.
        if (!any) first = t.Rotation();
        any = true;
        Accumulate(sum, t.Rotation(), w / totalWeight);
    });
    return Normalized(sum, first);
}

void PositionConstraint::Follow(Transform& transform, float totalWeight) {
    Vec3 target{0};
    EachSource([&](Transform& t, float w) { target += t.Position() * (w / totalWeight); });
    target += offset;
    const Vec3 current = transform.Position();
    Vec3 p = glm::mix(current, target, Clamp01(weight));
    // An axis that does not follow gets its old coordinate back after the blend.
    if (!x) p.x = current.x;
    if (!y) p.y = current.y;
    if (!z) p.z = current.z;
    transform.SetPosition(p);
}

void RotationConstraint::Follow(Transform& transform, float totalWeight) {
    const Quat target = BlendedSourceRotation(totalWeight) * FromEuler(offset);
    transform.SetRotation(glm::slerp(transform.Rotation(), target, Clamp01(weight)));
}

void ParentConstraint::CaptureOffsets() {
    translationOffsets.clear();
    rotationOffsets.clear();
    const Transform& self = GetTransform();
    for (const auto& s : Sources()) {
        SceneObject* o = s.source.Get();
        if (!o) {
            // A source whose object is gone still takes a slot, because offsets are matched to
            // sources by index.
            translationOffsets.emplace_back(0);
            rotationOffsets.emplace_back(0);
            continue;
        }
        const Transform& t = o->GetTransform();
        // Follow() undoes these two conversions with TransformPoint() and a multiplication by the
        // source's rotation, which gives back the present pose while the source stays still.
        translationOffsets.push_back(t.InverseTransformPoint(self.Position()));
        rotationOffsets.push_back(ToEuler(glm::inverse(t.Rotation()) * self.Rotation()));
    }
}

void ParentConstraint::Follow(Transform& transform, float totalWeight) {
    Vec3 position{0};
    Vec4 rotation{0};
    std::size_t index = 0;
    for (const auto& s : Sources()) {
        // The index advances before the skip below, so an unusable source does not shift the
        // offsets of later ones.
        const std::size_t i = index++;
        SceneObject* o = s.source.Get();
        if (!o || s.weight <= 0) continue;
        const Transform& t = o->GetTransform();
        const Vec3 tOffset = i < translationOffsets.size() ? translationOffsets[i] : Vec3(0);
        const Vec3 rOffset = i < rotationOffsets.size() ? rotationOffsets[i] : Vec3(0);
        const float w = s.weight / totalWeight;
        position += t.TransformPoint(tOffset) * w;
        Accumulate(rotation, t.Rotation() * FromEuler(rOffset), w);
    }
    const float k = Clamp01(weight);
    const Quat current = transform.Rotation();
    transform.SetPositionAndRotation(glm::mix(transform.Position(), position, k),
                                     glm::slerp(current, Normalized(rotation, current), k));
}

void LookAtConstraint::Follow(Transform& transform, float totalWeight) {
    Vec3 target{0};
    EachSource([&](Transform& t, float w) { target += t.Position() * (w / totalWeight); });
    const Vec3 direction = target - transform.Position();
    // With the target practically at the object's own position there is no direction to look in,
    // so the rotation is left alone.
    if (glm::dot(direction, direction) < 1e-10f) return;
    // Read from the right: the offset turns the object first, then the roll about its forward
    // axis, then the turn towards the target.
    const Quat look = LookRotation(direction, worldUp) * AngleAxis(roll, Forward) * FromEuler(offset);
    transform.SetRotation(glm::slerp(transform.Rotation(), look, Clamp01(weight)));
}

} // namespace engine
