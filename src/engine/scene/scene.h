#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"
#include "engine/scene/scene_object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A loaded scene: a build index, a name and its root objects in hierarchy order.
class Scene final : public Object {
public:
    Scene(int buildIndex, std::string name)
        : _buildIndex(buildIndex)
        , _name(std::move(name)) {}
    ~Scene() override;

    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsLoaded() const { return _loaded; }
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

    SceneObject& CreateRoot(std::string name);
    void AttachRoot(std::unique_ptr<SceneObject> root, int index = -1);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& root);
    /// Finds a root object, or a path below one ("Canvas/HUD").
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    template <class T> Ref<T> FindComponent(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (auto found = root->GetInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    template <class T> void FindComponents(std::vector<Ref<T>>& out, bool includeInactive = false) const {
        for (const auto& root : _roots)
            root->GetAllInChildren<T>(out, includeInactive);
    }

private:
    friend class SceneManager;
    int _buildIndex;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _loaded = false;
};

/// A background scene load in progress.
struct SceneLoad {
    int buildIndex = -1;
    bool additive = false;
    bool done = false;
    int framesLeft = 1; ///< Frames before the load completes.
    [[nodiscard]] float Progress() const { return done ? 1.0f : 0.9f * (1.0f - static_cast<float>(framesLeft) / 2.0f); }
};

/// The scenes of the game by build index: loading (now or in the background, alone or added),
/// the active scene, unloading, and moving objects between scenes.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager() = default;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    /// Registers what a build index builds.
    void Register(int buildIndex, std::string name, Builder builder);
    [[nodiscard]] int SceneCountInBuild() const { return static_cast<int>(_builders.size()); }
    /// Whether a build index has a scene registered.
    [[nodiscard]] bool IsInBuild(int buildIndex) const {
        return buildIndex >= 0 && buildIndex < SceneCountInBuild() &&
               static_cast<bool>(_builders[static_cast<std::size_t>(buildIndex)].builder);
    }
    /// The name registered for a build index, or an empty text.
    [[nodiscard]] std::string NameOf(int buildIndex) const {
        return IsInBuild(buildIndex) ? _builders[static_cast<std::size_t>(buildIndex)].name : std::string();
    }

    /// Loads a scene at the start of the next frame. A single load unloads every other scene.
    void Load(int buildIndex, bool additive = false);
    /// Loads a scene in the background; it completes in a later frame.
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, bool additive = true);
    /// Unloads a scene at the end of this frame.
    std::shared_ptr<SceneLoad> UnloadAsync(int buildIndex);

    [[nodiscard]] Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }
    [[nodiscard]] Scene* GetByBuildIndex(int buildIndex) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _scenes; }
    /// Moves a root object (with its children) into another loaded scene.
    void MoveToScene(SceneObject& root, Scene& scene);
    /// A scene for objects that are made before any scene loads, so that creating never fails.
    Scene& ActiveOrDefault();

    /// Raised after a scene has been created and its hooks have run.
    CallbackList<Scene&> sceneLoaded;
    /// Raised before a scene's objects are destroyed.
    CallbackList<Scene&> sceneUnloaded;

    // Driven by the application.
    void FinishLoads(std::int64_t frame);
    void FinishUnloads();
    void DestroyMarked();
    void MarkForDestruction(SceneObject& object);
    void MarkForDestruction(Component& component);
    void CollectActive(std::vector<Component*>& out) const;
    void UnloadAll();
    [[nodiscard]] bool HasPendingDestruction() const { return !_doomedObjects.empty() || !_doomedComponents.empty(); }

    /// How deep template and scene building is; hooks wait until it is back to zero.
    static int& BuildDepth();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    void LoadNow(int buildIndex, bool additive);
    void UnloadNow(Scene& scene);

    std::vector<Entry> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    std::vector<std::pair<int, bool>> _pendingLoads;
    std::vector<std::shared_ptr<SceneLoad>> _asyncLoads;
    std::vector<std::shared_ptr<SceneLoad>> _unloads;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::unique_ptr<Scene> _default;
};

} // namespace engine
