/*
 * Builds, activates, unloads and frees scenes, and keeps each scene's root objects. Loads, unloads
 * and destructions are queued when asked for and carried out by FinishLoads, FinishUnloads and
 * DestroyMarked where Application::Frame calls them, so hooks can request them in the middle of a
 * pass. A new scene is built with SetEnabled's hooks held back by BuildDepth, then activated; a
 * scene being removed runs its destruction hooks before its objects are freed. Changes to the root
 * lists raise the structure revision, which the application's cached walk relies on.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

int& PendingFirstFrames();

Scene::~Scene() {
    // The roots are freed before the revision changes, so the next ActiveComponents call walks
    // again instead of returning pointers to freed components.
    _roots.clear();
    SceneObject::StructureChanged();
}

SceneObject& Scene::CreateRoot(std::string name) {
    auto object = std::make_unique<SceneObject>(std::move(name), this);
    SceneObject& ref = *object;
    _roots.push_back(std::move(object));
    SceneObject::StructureChanged();
    return ref;
}

void Scene::AttachRoot(std::unique_ptr<SceneObject> root, int index) {
    root->SetSceneRecursive(this);
    SceneObject::StructureChanged();
    // A negative index, or one at or past the end, appends.
    if (index < 0 || index >= static_cast<int>(_roots.size())) {
        _roots.push_back(std::move(root));
    } else {
        _roots.insert(_roots.begin() + index, std::move(root));
    }
}

// Hands ownership to the caller: dropping the result frees the object. Returns null when the
// object is not a root of this scene.
std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& root) {
    const auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == &root; });
    if (it == _roots.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    _roots.erase(it);
    SceneObject::StructureChanged();
    return out;
}

// For "a/b/c" the root must be named "a" and "b/c" is looked up below it. When several roots share
// the name, the search goes on to the next one if the rest of the path is not found.
SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->Owner();
    }
    return nullptr;
}

// Above zero while a scene builder runs. It is a counter rather than a flag, so a nested build
// does not end the outer one's hold on hooks.
int& SceneManager::BuildDepth() {
    static int depth = 0;
    return depth;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    if (buildIndex < 0) throw std::invalid_argument("scene build index must not be negative");
    // Registering index 3 first makes four entries; 0 to 2 have no builder, and LoadNow refuses
    // them until they are registered. Registering an index again replaces its entry.
    if (static_cast<int>(_builders.size()) <= buildIndex) _builders.resize(static_cast<std::size_t>(buildIndex) + 1);
    _builders[static_cast<std::size_t>(buildIndex)] = {std::move(name), std::move(builder)};
}

void SceneManager::Load(int buildIndex, bool additive) { _pendingLoads.emplace_back(buildIndex, additive); }

// The caller shares the returned object with the queue and can watch its done flag, which is set
// after the scene has been built and activated.
std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int buildIndex, bool additive) {
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex = buildIndex;
    load->additive = additive;
    _asyncLoads.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> SceneManager::UnloadAsync(int buildIndex) {
    auto op = std::make_shared<SceneLoad>();
    op->buildIndex = buildIndex;
    _unloads.push_back(op);
    return op;
}

// Finds the first match when a scene was loaded additively more than once. A scene still being
// built is passed over, since its loaded flag is not yet set.
Scene* SceneManager::GetByBuildIndex(int buildIndex) const {
    for (const auto& s : _scenes) {
        if (s->BuildIndex() == buildIndex && s->IsLoaded()) return s.get();
    }
    return nullptr;
}

// The default scene is made on first need and kept outside the scene list, so replacing scenes
// does not touch it; only UnloadAll removes it.
Scene& SceneManager::ActiveOrDefault() {
    if (_active) return *_active;
    if (!_default) {
        _default = std::make_unique<Scene>(-1, "Default");
        _default->_loaded = true;
    }
    return *_default;
}

void SceneManager::MoveToScene(SceneObject& root, Scene& scene) {
    if (root.Parent()) throw std::logic_error("only a root object can move to another scene");
    Scene& from = root.GetScene();
    if (&from == &scene) return;
    scene.AttachRoot(from.DetachRoot(root));
}

void SceneManager::LoadNow(int buildIndex, bool additive) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_builders.size()) ||
        !_builders[static_cast<std::size_t>(buildIndex)].builder) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    if (!additive) {
        // Each UnloadNow takes its scene off the list, which is what ends this loop. The last
        // scene loaded goes first.
        while (!_scenes.empty())
            UnloadNow(*_scenes.back());
    }
    const Entry& entry = _builders[static_cast<std::size_t>(buildIndex)];
    _scenes.push_back(std::make_unique<Scene>(buildIndex, entry.name));
    SceneObject::StructureChanged();
    Scene& scene = *_scenes.back();
    Scene* previousActive = _active;
    _active = &scene; // objects that the builder creates without a parent land here
    ++BuildDepth();
    try {
        entry.builder(scene);
    } catch (const std::exception& e) {
        // A builder that throws does not cancel the load: the depth is still lowered, and whatever
        // was built so far is activated.
        Log::Exception("building scene " + entry.name + ": " + e.what(), Log::Stack());
    }
    --BuildDepth();
    // An additive load gives the active role back to the scene that had it; the new scene keeps it
    // when there was none.
    _active = (additive && previousActive) ? previousActive : &scene;
    scene._loaded = true;
    // Indexed, with the size read on each pass, because hooks run here may add roots, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < scene._roots.size(); ++i)
        scene._roots[i]->ActivateTree();
    sceneLoaded.Invoke(scene);
}

// Listeners are told first, while everything in the scene still exists.
void SceneManager::UnloadNow(Scene& scene) {
    sceneUnloaded.Invoke(scene);
    // The whole scene is marked before the first destruction hook runs, so hooks in one tree see
    // the other trees as already going away.
    for (std::size_t i = 0; i < scene._roots.size(); ++i)
        scene._roots[i]->MarkDestroying();
    for (std::size_t i = 0; i < scene._roots.size(); ++i)
        scene._roots[i]->DestroyTree();
    scene._loaded = false;
    const auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> doomed = std::move(*it);
    _scenes.erase(it);
    SceneObject::StructureChanged();
    // The active pointer moves on before the scene is freed, so code run by the destructors does
    // not reach the dying scene through it.
    if (_active == &scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
    doomed.reset();
}

void SceneManager::FinishLoads(std::int64_t /*frame*/) {
    // Loads asked for while finishing (by hooks of the new scenes) finish in the same step.
    while (!_pendingLoads.empty()) {
        const auto [index, additive] = _pendingLoads.front();
        _pendingLoads.erase(_pendingLoads.begin());
        LoadNow(index, additive);
    }
    for (std::size_t i = 0; i < _asyncLoads.size();) {
        auto load = _asyncLoads[i];
        // A load with framesLeft at 1 drops to 0 and waits on the first pass, then reaches -1 and
        // loads on the second.
        if (--load->framesLeft >= 0) {
            ++i;
            continue;
        }
        // Taken out before loading, because hooks of the new scene may queue more async loads. The
        // local shared pointer keeps the entry alive, and i stays put since the next entry has
        // moved into its place.
        _asyncLoads.erase(_asyncLoads.begin() + static_cast<std::ptrdiff_t>(i));
        LoadNow(load->buildIndex, load->additive);
        load->done = true;
        while (!_pendingLoads.empty()) {
            const auto [index, additive] = _pendingLoads.front();
            _pendingLoads.erase(_pendingLoads.begin());
            LoadNow(index, additive);
        }
    }
}

void SceneManager::FinishUnloads() {
    while (!_unloads.empty()) {
        auto op = _unloads.front();
        _unloads.erase(_unloads.begin());
        if (Scene* scene = GetByBuildIndex(op->buildIndex)) UnloadNow(*scene);
        // Set even when no loaded scene has that index, so a caller waiting on the operation is
        // not left hanging.
        op->done = true;
    }
}

// The object is marked at once but its hooks and its removal wait for DestroyMarked; a component
// is merely queued, and its destroying flag stays unset until then.
void SceneManager::MarkForDestruction(SceneObject& object) {
    object.MarkDestroying(true);
    _doomedObjects.emplace_back(&object);
}

void SceneManager::MarkForDestruction(Component& component) { _doomedComponents.emplace_back(&component); }

void SceneManager::DestroyMarked() {
    // Hooks run below may mark more objects or components; these land in the emptied lists and are
    // handled by another pass of this loop.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        auto components = std::move(_doomedComponents);
        _doomedComponents.clear();
        for (auto& ref : components) {
            if (Component* c = ref.Get()) {
                // Reached when the same component was marked twice or already went through
                // destruction with its object.
                if (Hooks::Destroying(*c)) continue;
                Hooks::Disable(*c);
                Hooks::Destroy(*c);
                c->Owner().RemoveDestroyedComponents();
            }
        }
        auto objects = std::move(_doomedObjects);
        _doomedObjects.clear();
        // Every tree's hooks run before the loop below frees the first object, so hooks can still
        // reach the other marked objects.
        for (auto& ref : objects) {
            if (SceneObject* o = ref.Get()) o->DestroyTree();
        }
        for (auto& ref : objects) {
            SceneObject* o = ref.Get();
            // With a parent and its child both marked, freeing the parent takes the child along,
            // and the child's reference is then passed over.
            if (!o) continue;
            if (SceneObject* parent = o->Parent()) {
                parent->DetachChild(*o).reset();
            } else {
                o->GetScene().DetachRoot(*o).reset();
            }
        }
    }
}

// The order fixed here is the order in which component hooks run: scenes as loaded, roots as
// listed, the default scene last.
void SceneManager::CollectActive(std::vector<Component*>& out) const {
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->_roots)
            root->CollectActive(out);
    }
    if (_default) {
        for (const auto& root : _default->_roots)
            root->CollectActive(out);
    }
}

void SceneManager::UnloadAll() {
    while (!_scenes.empty())
        UnloadNow(*_scenes.back());
    if (_default) {
        for (std::size_t i = 0; i < _default->_roots.size(); ++i)
            _default->_roots[i]->DestroyTree();
        _default.reset();
    }
}

} // namespace engine
