#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Scene;

/// Builds the contents of a fresh object (children, components, fields); see `Template`.
using Recipe = std::function<void(SceneObject&)>;

/// A node of a scene: a name, a transform, components, children, a layer and a tag.
/// Scenes own their root objects and each object owns its children and components.
class SceneObject final : public Object {
public:
    SceneObject(std::string name, Scene* scene);
    ~SceneObject() override;

    /// Creates an object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }
    [[nodiscard]] Scene& GetScene() const { return *_scene; }

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    /// Active itself and all its parents too (kept up to date, so asking costs nothing).
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Shows or hides the object and its children. Activating runs each component's pending
    /// OnCreate and its OnEnable at once; deactivating runs OnDisable and ends their routines.
    void SetActive(bool active);

    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer, bool withChildren = false);
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }

    /// Adds a component. On a live object its OnCreate and OnEnable run at once; while a scene
    /// or template is being built they wait until the whole tree is complete.
    template <class T, class... A> T& Add(A&&... args);
    template <class T> Ref<T> Get() const;
    template <class T> Ref<T> GetInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetInParent() const;
    template <class T> void GetAll(std::vector<Ref<T>>& out) const;
    template <class T> void GetAllInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        GetAllInChildren<T>(out, includeInactive);
        return out;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    [[nodiscard]] SceneObject* Parent() const { return _parent; }
    /// Going at the end of the frame, asked for itself or with an ancestor.
    [[nodiscard]] bool Destroying() const { return _destroying; }
    /// Asked for itself: it goes at the end of the frame wherever it is moved meanwhile.
    [[nodiscard]] bool DestroyRequested() const { return _destroyRequested; }

    /// The recipe this object was made from, if any; copying the object runs it again.
    [[nodiscard]] const std::shared_ptr<const Recipe>& GetRecipe() const { return _recipe; }
    void SetRecipe(std::shared_ptr<const Recipe> recipe) { _recipe = std::move(recipe); }

    // Engine internals: hierarchy surgery and lifecycle passes.
    void AttachChild(std::unique_ptr<SceneObject> child, int index = -1);
    std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
    void SetSceneRecursive(Scene* scene);
    /// Runs pending OnCreate and OnEnable on the active part of this subtree, in hierarchy order.
    void ActivateTree();
    /// Runs OnDisable on the enabled part of this subtree and ends its routines.
    void DeactivateTree();
    /// Runs OnDisable (if enabled) and OnDestroy on the whole subtree, children first.
    void DestroyTree();
    /// Marks this subtree as going; `requested` when this object itself was asked to go.
    void MarkDestroying(bool requested = false);
    /// After a move: an object taken out of a subtree that is going stays, unless it was asked to
    /// go itself, and one moved into such a subtree goes with it.
    void InheritDestroying();
    void RemoveDestroyedComponents();
    /// Appends this subtree's active components, in hierarchy order.
    void CollectActive(std::vector<Component*>& out);
    void ParentChanged();

    /// Counts every change that can alter which components are active, or their order: objects
    /// shown, hidden, attached or detached, components added, enabled, created or destroyed,
    /// scenes loaded or unloaded. A walk of the active components stays valid while it is unchanged.
    [[nodiscard]] static std::uint64_t StructureRevision() { return structureRevision; }
    static void StructureChanged() { ++structureRevision; }

private:
    Component& AddComponent(std::unique_ptr<Component> component);
    /// Works out `_activeInHierarchy` again for this subtree, from its parent's.
    void RefreshActiveInHierarchy();

    static inline std::uint64_t structureRevision = 0;

    std::string _name;
    Transform _transform;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::shared_ptr<const Recipe> _recipe;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    bool _destroyRequested = false;
};

/// Destroys an object or a component at the end of the frame; `Ref`s to it read null after that.
void Destroy(SceneObject& object);
void Destroy(Component& component);
/// Destroys at once (for tests and tools, never inside a frame's walk).
void DestroyImmediate(SceneObject& object);

namespace detail {
inline bool ComponentDestroying(const Component& c) { return Hooks::Destroying(c); }
} // namespace detail

template <class T, class... A> T& SceneObject::Add(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Add takes a component type");
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T> Ref<T> SceneObject::Get() const {
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !detail::ComponentDestroying(*c)) return Ref<T>(t);
    }
    return {};
}

template <class T> Ref<T> SceneObject::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return {};
    if (auto own = Get<T>()) return own;
    for (const auto& child : _children) {
        if (!includeInactive && !child->ActiveSelf()) continue;
        if (auto found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return {};
}

template <class T> Ref<T> SceneObject::GetInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (auto found = o->Get<T>()) return found;
    }
    return {};
}

template <class T> void SceneObject::GetAll(std::vector<Ref<T>>& out) const {
    for (const auto& c : _components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !detail::ComponentDestroying(*c)) out.emplace_back(t);
    }
}

template <class T> void SceneObject::GetAllInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    GetAll<T>(out);
    for (const auto& child : _children) {
        if (!includeInactive && !child->ActiveSelf()) continue;
        child->GetAllInChildren<T>(out, includeInactive);
    }
}

template <class T> Ref<T> Component::Get() const { return _owner->Get<T>(); }
template <class T> Ref<T> Component::GetInChildren(bool includeInactive) const {
    return _owner->GetInChildren<T>(includeInactive);
}
template <class T> Ref<T> Component::GetInParent() const { return _owner->GetInParent<T>(); }

} // namespace engine
