/*
 * Turns collider settings into world-space geometry and tells the physics world when they change.
 * Shape() describes the volume in object space, FrameOf adds the object's place, rotation and
 * scale, and LocalPolyhedron makes points and triangles of both for WorldBounds and
 * AppendTriangles. Enabling registers a collider with the world and disabling unregisters it.
 * Setters store their value and end in ShapeChanged, which only marks the collider; the world
 * rebuilds the Bullet shape at its next flush.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// Null when there is no current application or it has no physics module, so callers test it;
// `PhysicsWorld::Get` throws in that case instead.
PhysicsWorld* World() {
    Application* app = Application::Current();
    return app ? app->Module<PhysicsWorld>() : nullptr;
}

/// The collider's frame in the world: its object's place and rotation, moved by the scaled centre.
struct Frame {
    Vec3 origin;
    Quat rotation;
    Vec3 scale;
};

// The absolute scale keeps sizes and radii positive on mirrored objects. The centre is scaled
// before it is turned: centre (1, 0, 0) at scale 2 under a quarter turn around y ends up 2 m from
// the object along -z.
Frame FrameOf(const Collider& c, const ColliderShape& shape) {
    const Transform& t = c.Owner().GetTransform();
    const Vec3 scale = glm::abs(t.LossyScale());
    const Quat rotation = t.Rotation();
    return {t.Position() + rotation * (shape.center * scale), rotation, scale};
}

/// The shape's surface as points and triangles in its own (centred, unrotated, scaled) space.
void LocalPolyhedron(const ColliderShape& shape, Vec3 scale, std::vector<Vec3>& points, std::vector<int>& tris) {
    if (shape.kind == ColliderShape::Kind::Box) {
        const Vec3 h = shape.size * scale * 0.5f;
        // The bits of i pick the signs, x in bit 0, y in bit 1 and z in bit 2, so corner 5 is (+x,
        // -y, +z). The face table depends on this numbering.
        for (int i = 0; i < 8; ++i) {
            points.emplace_back((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        }
        // Wound so that cross(v1 - v0, v2 - v0) points out of the box: navigation reads up faces so.
        static constexpr std::array<int, 36> faces = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        tris.assign(faces.begin(), faces.end());
        return;
    }
    // Spheres and capsules: rings of latitude around the long axis (y here), rotated afterwards.
    float radius = shape.radius;
    float half = 0;
    // The object's scale as the still upright capsule sees it: y runs along its length, x and z
    // across it.
    Vec3 axisScale = scale;
    if (shape.kind == ColliderShape::Kind::Capsule) {
        if (shape.direction == CapsuleDirection::X) axisScale = {scale.y, scale.x, scale.z};
        if (shape.direction == CapsuleDirection::Z) axisScale = {scale.x, scale.z, scale.y};
        radius *= std::max(axisScale.x, axisScale.z);
        // The height includes the caps, so this is the distance from the middle to a cap's centre.
        // Radius 0.5 and height 2 at scale 1 give 0.5; a height below two radii gives 0, a ball.
        half = std::max(0.0f, shape.height * axisScale.y * 0.5f - radius);
    } else {
        radius *= std::max({scale.x, scale.y, scale.z});
    }
    constexpr int rings = 6;
    constexpr int sectors = 8;
    // Rings 0 to 3 are raised by half and 4 to 6 lowered, so the band between rings 3 and 4 spans
    // the cylinder. The 56 points lie on the true surface and the flat faces cut a little inside
    // it.
    for (int r = 0; r <= rings; ++r) {
        const float phi = static_cast<float>(M_PI) * static_cast<float>(r) / rings;
        const float y = std::cos(phi) * radius + (r <= rings / 2 ? half : -half);
        const float ring = std::sin(phi) * radius;
        for (int s = 0; s < sectors; ++s) {
            const float theta = 2.0f * static_cast<float>(M_PI) * static_cast<float>(s) / sectors;
            points.emplace_back(std::cos(theta) * ring, y, std::sin(theta) * ring);
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const int a = r * sectors + s;
            // The remainder closes the ring by joining sector 7 to sector 0.
            const int b = r * sectors + (s + 1) % sectors;
            const int c = a + sectors;
            const int d = b + sectors;
            tris.insert(tris.end(), {a, b, c, b, d, c});
        }
    }
    // A quarter turn, not a swap of two coordinates: a swap would mirror the shape and leave its
    // triangles facing inwards.
    if (shape.kind == ColliderShape::Kind::Capsule && shape.direction != CapsuleDirection::Y) {
        for (Vec3& p : points) {
            p = shape.direction == CapsuleDirection::X ? Vec3(p.y, -p.x, p.z) : Vec3(p.x, -p.z, p.y);
        }
    }
}
} // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

// A trigger stays out of its body's compound and has its own broadphase group, so a real change
// needs the full rebuild.
void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

int Collider::Layer() const { return Owner().Layer(); }

// Climbs from the collider's own object and passes over a disabled body in favour of one further
// up.
Ref<Rigidbody> Collider::AttachedRigidbody() const {
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        if (auto body = o->Get<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
    }
    return {};
}

Aabb Collider::WorldBounds() const {
    std::vector<Vec3> points;
    std::vector<int> tris;
    const ColliderShape shape = Shape();
    const Frame frame = FrameOf(*this, shape);
    if (shape.kind == ColliderShape::Kind::Sphere) {
        const float r = shape.radius * std::max({frame.scale.x, frame.scale.y, frame.scale.z});
        return {frame.origin - Vec3(r), frame.origin + Vec3(r)};
    }
    LocalPolyhedron(shape, frame.scale, points, tris);
    // Starts inside out so that the first point sets both corners.
    Aabb box{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())};
    for (const Vec3& p : points) {
        const Vec3 w = frame.origin + frame.rotation * p;
        box.min = glm::min(box.min, w);
        box.max = glm::max(box.max, w);
    }
    return box;
}

void Collider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    std::vector<Vec3> points;
    std::vector<int> tris;
    const ColliderShape shape = Shape();
    const Frame frame = FrameOf(*this, shape);
    LocalPolyhedron(shape, frame.scale, points, tris);
    // Read before anything is appended, so existing geometry stays valid: with 100 vertices
    // already in the list, local index 3 becomes 103.
    const int base = static_cast<int>(vertices.size());
    for (const Vec3& p : points)
        vertices.push_back(frame.origin + frame.rotation * p);
    for (const int i : tris)
        indices.push_back(base + i);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = World()) world->Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = World()) world->Unregister(*this);
}

// A new parent can put the collider under another body, which the flush looks up again.
void Collider::OnParentChanged() { ShapeChanged(); }

void Collider::ShapeChanged() {
    // `_state` is null while unregistered; no mark is needed then, since the shape is built from
    // the current fields after registration.
    if (PhysicsWorld* world = World(); world && _state) world->MarkChanged(*this);
}

void BoxCollider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    _size = glm::abs(size);
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Box, .center = _center, .size = _size};
}

void SphereCollider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Sphere, .center = _center, .radius = _radius};
}

void CapsuleCollider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = _center,
            .radius = _radius,
            .height = _height,
            .direction = _direction};
}

} // namespace engine
