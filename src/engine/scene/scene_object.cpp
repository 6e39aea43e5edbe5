/*
 * Keeps a tree of objects and runs component hooks as parts of it become active, inactive or
 * destroyed. Changes to the hierarchy refresh a cached active flag from parent to child and raise
 * the structure revision. While the build depth is above zero, showing, hiding and adding run no
 * hooks, and ActivateTree catches up afterwards. Destruction first marks a subtree, then runs its
 * hooks, then frees it by dropping the owning pointer.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/application.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene)
    : _name(std::move(name))
    , _transform(*this)
    , _scene(scene) {}

SceneObject::~SceneObject() {
    // Children first, then components, so that a component's destructor still sees its object.
    _children.clear();
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    if (parent) {
        auto child = std::make_unique<SceneObject>(std::move(name), &parent->Owner().GetScene());
        SceneObject& ref = *child;
        parent->Owner().AttachChild(std::move(child));
        // The layer is copied once, so a later SetLayer on the parent reaches this child only with
        // `withChildren`.
        ref._layer = parent->Owner()._layer;
        return ref;
    }
    return Application::Get().Scenes().ActiveOrDefault().CreateRoot(std::move(name));
}

void SceneObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so the parent must be refreshed first. A child with
    // `_activeSelf` true under a hidden parent gets false.
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    _activeInHierarchy = active;
    for (const auto& child : _children)
        child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Hooks depend on the change in the hierarchy, not in `_activeSelf`: showing an object under a
    // hidden parent leaves both `was` and `now` false, so nothing runs.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    StructureChanged();
    const bool now = ActiveInHierarchy();
    if (SceneManager::BuildDepth() > 0 || _destroying) return;
    if (!was && now) ActivateTree();
    if (was && !now) DeactivateTree();
}

void SceneObject::SetLayer(int layer, bool withChildren) {
    _layer = layer;
    if (withChildren) {
        for (const auto& child : _children)
            child->SetLayer(layer, true);
    }
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    // The owner is set before any hook, because a component's lookups go through it.
    component->_owner = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    StructureChanged();
    if (SceneManager::BuildDepth() == 0 && ActiveInHierarchy() && !_destroying) {
        Hooks::Create(ref);
        // OnCreate may disable the component or hide the object, so both are checked again.
        if (ref.Enabled() && ActiveInHierarchy()) Hooks::Enable(ref);
    }
    return ref;
}

void SceneObject::AttachChild(std::unique_ptr<SceneObject> child, int index) {
    // The parent is set before the refresh below, which reads it. No hooks run here, even if the
    // active state changes.
    child->_parent = this;
    child->SetSceneRecursive(_scene);
    child->RefreshActiveInHierarchy();
    StructureChanged();
    // A negative or too large index appends: with three children, -1 and 3 both append, while 1
    // inserts before the second.
    if (index < 0 || index >= static_cast<int>(_children.size())) {
        _children.push_back(std::move(child));
    } else {
        _children.insert(_children.begin() + index, std::move(child));
    }
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
    const auto it = std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == &child; });
    // Anything but a direct child gives null and changes nothing.
    if (it == _children.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    _children.erase(it);
    // With no parent the refresh falls back to `_activeSelf`. The scene pointer stays, so the
    // caller can still find the scene.
    out->_parent = nullptr;
    out->RefreshActiveInHierarchy();
    StructureChanged();
    return out;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children)
        child->SetSceneRecursive(scene);
}

void SceneObject::ActivateTree() {
    if (!ActiveInHierarchy() || _destroying) return;
    // Index loops: hooks may add components or children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (Hooks::Destroying(c)) continue;
        if (!c.Created()) Hooks::Create(c);
        if (c.Enabled() && ActiveInHierarchy()) Hooks::Enable(c);
        // A hook may have hidden this object, and then the remaining components and children must
        // not wake.
        if (!ActiveInHierarchy()) return;
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i]->_activeSelf) _children[i]->ActivateTree();
    }
}

void SceneObject::DeactivateTree() {
    Scheduler* scheduler = Application::Current() ? &Application::Current()->GetScheduler() : nullptr;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        Hooks::Disable(c);
        if (scheduler) scheduler->StopAll(&c);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        // Goes by `_activeSelf` because SetActive has already cleared the cached flag throughout
        // the subtree. A child hidden on its own was inactive before and is skipped.
        if (_children[i]->_activeSelf) _children[i]->DeactivateTree();
    }
}

void SceneObject::DestroyTree() {
    if (ActiveInHierarchy()) DeactivateTree();
    for (std::size_t i = 0; i < _components.size(); ++i)
        Hooks::Destroy(*_components[i]);
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->DestroyTree();
}

void SceneObject::MarkDestroying(bool requested) {
    // A request, once made, survives later marking through an ancestor. Children are marked
    // without one, so moving them out can still save them.
    _destroyRequested = _destroyRequested || requested;
    _destroying = true;
    for (const auto& child : _children)
        child->MarkDestroying();
}

void SceneObject::InheritDestroying() {
    const bool destroying = _destroyRequested || (_parent && _parent->_destroying);
    // Children take their state from this flag, so if it is unchanged the walk can stop.
    if (destroying == _destroying) return;
    _destroying = destroying;
    for (const auto& child : _children)
        child->InheritDestroying();
}

void SceneObject::RemoveDestroyedComponents() {
    std::erase_if(_components, [](auto& c) { return Hooks::Destroying(*c); });
    StructureChanged();
}

void SceneObject::CollectActive(std::vector<Component*>& out) {
    // Tests only the object's own flag, so the walk must start where all ancestors are active.
    if (!_activeSelf) return;
    for (const auto& c : _components) {
        if (c->Enabled() && c->Created() && !Hooks::Destroying(*c)) out.push_back(c.get());
    }
    for (const auto& child : _children)
        child->CollectActive(out);
}

void SceneObject::ParentChanged() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        Hooks::ParentChanged(*_components[i]);
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->ParentChanged();
}

void Destroy(SceneObject& object) {
    // Only a repeated request is dropped. An object going merely with an ancestor passes, since it
    // may be moved out before the frame ends.
    if (object.DestroyRequested()) return;
    Application::Get().Scenes().MarkForDestruction(object);
}

void Destroy(Component& component) { Application::Get().Scenes().MarkForDestruction(component); }

void DestroyImmediate(SceneObject& object) {
    // Marking comes first, so that SetActive and AddComponent run no hooks of their own while
    // OnDisable and OnDestroy run.
    object.MarkDestroying(true);
    object.DestroyTree();
    if (SceneObject* parent = object.Parent()) {
        // Detaching hands over ownership and the reset frees the subtree, so `object` must not be
        // used afterwards.
        parent->DetachChild(object).reset();
    } else {
        object.GetScene().DetachRoot(object).reset();
    }
}

} // namespace engine
