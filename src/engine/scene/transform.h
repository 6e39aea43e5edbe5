#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

class SceneObject;

/// Where a scene object is: its place relative to its parent, and derived from that, in the world.
/// The transform of an object belongs to it; parenting moves the object in the hierarchy.
class Transform {
public:
    explicit Transform(SceneObject& owner)
        : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] SceneObject& Owner() const { return _owner; }

    [[nodiscard]] Vec3 LocalPosition() const { return _localPosition; }
    [[nodiscard]] Quat LocalRotation() const { return _localRotation; }
    [[nodiscard]] Vec3 LocalScale() const { return _localScale; }
    [[nodiscard]] Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocal(Vec3 position, Quat rotation);

    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    [[nodiscard]] Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    [[nodiscard]] Vec3 Forward() const { return Rotation() * engine::Forward; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * engine::Right; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * engine::Up; }

    [[nodiscard]] const Mat4& LocalToWorld() const;
    [[nodiscard]] Mat4 WorldToLocal() const;
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    [[nodiscard]] Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    [[nodiscard]] Vec3 InverseTransformDirection(Vec3 world) const;

    /// Turns so that forward points at `target`.
    void LookAt(Vec3 target, Vec3 up = engine::Up);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Rotates by Euler angles in local space.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }

    [[nodiscard]] Transform* Parent() const;
    /// Moves the object under `parent` (nullptr: to its scene's root). By default it keeps its
    /// place in the world; otherwise its local values stay and its world place follows the parent.
    void SetParent(Transform* parent, bool keepWorld = true);
    [[nodiscard]] int ChildCount() const;
    [[nodiscard]] Transform& Child(int index) const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    [[nodiscard]] bool IsChildOf(const Transform& other) const;
    /// Finds a descendant by a path of names such as "Body/Head".
    [[nodiscard]] Transform* Find(std::string_view path) const;

    /// Changes whenever this transform's world placement changes, directly or through a parent.
    [[nodiscard]] std::uint64_t Version() const { return _version; }

private:
    friend class SceneObject;
    void Invalidate();

    SceneObject& _owner;
    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _world{1};
    mutable bool _worldDirty = true;
    std::uint64_t _version = 1;
};

} // namespace engine
