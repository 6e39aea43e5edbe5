/*
 * Stores placement relative to the parent and derives world values on demand. Local setters
 * invalidate the whole subtree, and the cached world matrix is rebuilt at the next read. World
 * setters convert through the parent into local values. Parent and sibling changes detach the
 * owning pointer from one list and attach it to another.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

void Transform::Invalidate() {
    // Counts up even if the matrix is already dirty, so that a reader comparing versions misses no
    // change.
    ++_version;
    _worldDirty = true;
    for (const auto& child : _owner.Children())
        child->GetTransform().Invalidate();
}

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    // Normalizing stops rounding errors from building up over repeated Rotate calls.
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetLocal(Vec3 position, Quat rotation) {
    _localPosition = position;
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
    if (_worldDirty) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
        Mat4 local =
            glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation) * glm::scale(Mat4(1), _localScale);
        const Transform* parent = Parent();
        // The call on the parent also rebuilds any dirty ancestors.
        _world = parent ? parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _world;
}

Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? glm::normalize(parent->Rotation() * _localRotation) : _localRotation;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplies axis by axis and ignores rotation, so it is not exact under a rotated, unevenly
    // scaled hierarchy.
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    // The 1 in the fourth component makes the parent's translation count: under an unrotated,
    // unscaled parent at x = 10, world x = 12 becomes local x = 2.
    SetLocalPosition(parent ? Vec3(parent->WorldToLocal() * Vec4(position, 1)) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocal(position, rotation);
        return;
    }
    // Setting both values together invalidates the subtree once instead of twice.
    SetLocal(Vec3(parent->WorldToLocal() * Vec4(position, 1)), glm::inverse(parent->Rotation()) * rotation);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
Vec3 Transform::InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 d = target - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, up));
}

Transform* Transform::Parent() const {
    SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == Parent() || parent == this) return;
    // Moving under a descendant would make the subtree own itself.
    if (parent && parent->IsChildOf(*this)) return;
    // World values are read before detaching, while the old parent still counts.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();

    // `self` keeps the object, and with it this transform, alive while it is in neither list.
    std::unique_ptr<SceneObject> self =
        _owner.Parent() ? _owner.Parent()->DetachChild(_owner) : _owner.GetScene().DetachRoot(_owner);
    if (parent) {
        parent->Owner().AttachChild(std::move(self));
    } else {
        Scene& scene = _owner.GetScene();
        scene.AttachRoot(std::move(self));
    }
    _owner.InheritDestroying();
    if (keepWorld) {
        const Transform* p = Parent();
        const Vec3 parentScale = p ? p->LossyScale() : Vec3(1);
        // Divides out the parent's scale: world 6 under parent 2 gives local 3. A zero parent axis
        // keeps the world value to avoid dividing by zero.
        _localScale = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
        Invalidate();
        SetPositionAndRotation(position, rotation);
    } else {
        // The local values are unchanged, but the new parent makes the cached world matrix stale.
        Invalidate();
    }
    // Runs last, so that hooks see the final parent and placement.
    _owner.ParentChanged();
}

namespace {
const std::vector<std::unique_ptr<SceneObject>>& Siblings(const SceneObject& o) {
    return o.Parent() ? o.Parent()->Children() : o.GetScene().Roots();
}
} // namespace

int Transform::ChildCount() const { return static_cast<int>(_owner.Children().size()); }

Transform& Transform::Child(int index) const {
    // An index out of range throws; a negative one turns into a huge value and throws too.
    return _owner.Children().at(static_cast<std::size_t>(index))->GetTransform();
}

int Transform::SiblingIndex() const {
    const auto& list = Siblings(_owner);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &_owner) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    if (SceneObject* parent = _owner.Parent()) {
        auto self = parent->DetachChild(_owner);
        // The index applies after removal: in A, B, C, moving A to 1 gives B, A, C.
        parent->AttachChild(std::move(self), index);
    } else {
        Scene& scene = _owner.GetScene();
        auto self = scene.DetachRoot(_owner);
        scene.AttachRoot(std::move(self), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(-1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _owner.Children()) {
        if (child->Name() == head) {
            if (slash == std::string_view::npos) return &child->GetTransform();
            // If the rest of the path fails here, the search goes on, since a later sibling may
            // have the same name.
            if (Transform* found = child->GetTransform().Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

} // namespace engine
