#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace engine {

class Rigidbody;
class PhysicsWorld;

namespace physics_detail {
struct ColliderState;
} // namespace physics_detail

/// An axis-aligned box in world space.
struct Aabb {
    Vec3 min{0};
    Vec3 max{0};
    [[nodiscard]] Vec3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] Vec3 Extents() const { return (max - min) * 0.5f; }
    [[nodiscard]] Vec3 Size() const { return max - min; }
};

/// The axis along which a capsule's length runs, in the collider's own space.
enum class CapsuleDirection : std::uint8_t { X, Y, Z };

/// What a collider's volume is, in the space of its object (before the object's scale).
struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};        ///< Box: edge lengths in metres.
    float radius = 0.5f; ///< Sphere and capsule, metres.
    float height = 2;    ///< Capsule: end to end, caps included, metres.
    CapsuleDirection direction = CapsuleDirection::Y;
};

/// A volume of a scene object that the physics world knows while the component is enabled and
/// its object active. A solid collider blocks bodies, walkers and rays; a trigger only reports
/// what enters and leaves it. Its layer is its object's layer. A collider on an object with a
/// `Rigidbody` (or below one) moves with that body; otherwise it follows its transform.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    [[nodiscard]] int Layer() const;
    /// The body this collider moves with: on its own object or the nearest ancestor; may be null.
    [[nodiscard]] Ref<Rigidbody> AttachedRigidbody() const;
    /// The volume's bounds in world space, from the object's current transform.
    [[nodiscard]] Aabb WorldBounds() const;
    /// The collider's surface as triangles in world space (box exactly, round shapes as polyhedra).
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;
    [[nodiscard]] virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    /// Subclasses call this when a dimension changes so that the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    physics_detail::ColliderState* _state = nullptr; ///< Owned by the world while registered.
    bool _isTrigger = false;
};

/// A box: centre and edge lengths in the object's space.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    [[nodiscard]] Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    [[nodiscard]] ColliderShape Shape() const override;

private:
    Vec3 _center{0};
    Vec3 _size{1};
};

/// A ball: centre and radius in the object's space; the largest axis of the object's scale applies.
class SphereCollider final : public Collider {
public:
    [[nodiscard]] Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);
    [[nodiscard]] ColliderShape Shape() const override;

private:
    Vec3 _center{0};
    float _radius = 0.5f;
};

/// A capsule: centre, radius, height end to end and the axis it runs along.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius);
    [[nodiscard]] float Height() const { return _height; }
    void SetHeight(float height);
    [[nodiscard]] CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);
    [[nodiscard]] ColliderShape Shape() const override;

private:
    Vec3 _center{0};
    float _radius = 0.5f;
    float _height = 2;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

} // namespace engine
