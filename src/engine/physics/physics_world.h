#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/application.h"
#include "engine/scene/layers.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Rigidbody;
class CharacterController;

/// Whether a query reports trigger volumes.
enum class QueryTriggers : std::uint8_t { Collide, Ignore };

/// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0; ///< Metres from the ray's origin.
    /// The body the hit collider moves with, if any.
    [[nodiscard]] Ref<Rigidbody> AttachedRigidbody() const;
};

/// The physics of the running game: bodies, colliders, triggers and queries. It steps at the fixed
/// step with gravity along -y; before each step it takes in every transform moved since the last
/// one, and after it raises trigger enter and exit on the components of both objects of each pair
/// that began or stopped overlapping (and on the objects of their bodies). A collider that is
/// disabled, deactivated or destroyed is forgotten at once, without exits.
///
/// Queries see the transforms as they are when called. A ray that starts inside a collider does
/// not see it; an overlap test does.
class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The running application's world; throws when it has none.
    static PhysicsWorld& Get();

    [[nodiscard]] Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

    /// The nearest hit along `direction` within `maxDistance` on the layers of `layerMask`.
    [[nodiscard]] std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                                    std::uint32_t layerMask = Layers::All,
                                                    QueryTriggers triggers = QueryTriggers::Collide);
    /// Every hit along the ray, nearest first, into `out` (cleared first).
    void RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::vector<RaycastHit>& out,
                    std::uint32_t layerMask = Layers::All, QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                     std::uint32_t layerMask = Layers::All,
                                                     QueryTriggers triggers = QueryTriggers::Collide);

    /// Colliders that touch or overlap the shape; each appears once. `out` is cleared first.
    void OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, std::vector<Ref<Collider>>& out,
                    std::uint32_t layerMask = Layers::All, QueryTriggers triggers = QueryTriggers::Collide);
    void OverlapSphere(Vec3 center, float radius, std::vector<Ref<Collider>>& out,
                       std::uint32_t layerMask = Layers::All, QueryTriggers triggers = QueryTriggers::Collide);
    /// A capsule between the centres of its two end spheres.
    void OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::vector<Ref<Collider>>& out,
                        std::uint32_t layerMask = Layers::All, QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents,
                                                        Quat orientation = Quat(1, 0, 0, 0),
                                                        std::uint32_t layerMask = Layers::All,
                                                        QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                           std::uint32_t layerMask = Layers::All,
                                                           QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] std::vector<Ref<Collider>> OverlapCapsule(Vec3 point0, Vec3 point1, float radius,
                                                            std::uint32_t layerMask = Layers::All,
                                                            QueryTriggers triggers = QueryTriggers::Collide);

    /// The colliders overlapping a trigger whose enters and exits `listener` hears (through its own
    /// colliders or those its body carries), as of the last step. A component switched on while
    /// such an overlap already stands gets no enter for it; it reads them here.
    [[nodiscard]] std::vector<Ref<Collider>> TriggerOverlaps(const SceneObject& listener) const;

    /// Takes in transforms moved since the last step; queries and steps do this themselves.
    void SyncTransforms();

    void FixedStep(float dt) override;

    // Used by the physics components.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    /// The collider's shape or its place in the hierarchy changed.
    void MarkChanged(Collider& collider);
    void MarkChanged(Rigidbody& body);
    /// Applies pending structure changes now (a body must exist before it is pushed).
    void Flush();

private:
    friend class CharacterController;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
