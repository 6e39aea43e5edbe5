#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Scene;
}

namespace Drovi::Utils {

/// A per-type registry kept by `GORegistry`; the three kinds below derive from it.
class GoRegistryBase {
public:
    virtual ~GoRegistryBase() = default;
};

/// Logging shared by the registries; on only while `GORegistry::DebugLog` is set.
struct GoRegistryLog {
    static bool Enabled();
    static void Write(const std::string& line);
    /// Straight to the engine's log, whatever the game's debug flag.
    static void WriteEngine(const std::string& line);
    /// The readable, namespace-qualified name of a type.
    static std::string TypeName(std::type_index type);
};

/// The components of type T registered under their scene objects.
template <class T> class GoRegistryCollection final : public GoRegistryBase {
public:
    [[nodiscard]] int Count() const { return static_cast<int>(_dic.size()); }
    /// Registers the component unless its scene object is already registered.
    void Add(T& component) {
        _dic.try_emplace(&component.Owner(), engine::Ref<T>(&component));
        if (GoRegistryLog::Enabled())
            GoRegistryLog::Write(std::to_string(Count()) + " " + GoRegistryLog::TypeName(typeid(T)) + " registered");
    }
    void Remove(T& component) {
        if (_dic.erase(&component.Owner()) == 0) return;
        if (GoRegistryLog::Enabled())
            GoRegistryLog::Write(std::to_string(Count()) + " " + GoRegistryLog::TypeName(typeid(T)) + " deregistered");
    }
    /// The component registered under the object, or null.
    [[nodiscard]] engine::Ref<T> Find(const engine::SceneObject& object) const {
        const auto it = _dic.find(&object);
        return it == _dic.end() ? engine::Ref<T>() : it->second;
    }
    void Clear() { _dic.clear(); }
    /// Destroys every registered scene object, then forgets them.
    void ClearAndDestroy() {
        for (auto& [object, component] : _dic) {
            if (component) engine::Destroy(component->Owner());
        }
        Clear();
    }

private:
    std::unordered_map<const engine::SceneObject*, engine::Ref<T>> _dic;
};

/// Values of type T registered under text keys.
template <class T> class GoRegistryHashCollection final : public GoRegistryBase {
public:
    [[nodiscard]] int Count() const { return static_cast<int>(_dic.size()); }
    /// Registers the value unless the key is present.
    void Add(const std::string& key, T* value) { _dic.try_emplace(key, engine::Ref<T>(value)); }
    void Remove(const std::string& key) { _dic.erase(key); }
    [[nodiscard]] engine::Ref<T> Find(const std::string& key) const {
        const auto it = _dic.find(key);
        return it == _dic.end() ? engine::Ref<T>() : it->second;
    }
    void Clear() { _dic.clear(); }

private:
    std::unordered_map<std::string, engine::Ref<T>> _dic;
};

/// At most one registered T; registering another destroys the one before.
template <class T> class GoRegistrySingleton final : public GoRegistryBase {
public:
    void Set(T& component) {
        Clear();
        instance = engine::Ref<T>(&component);
        if (GoRegistryLog::Enabled())
            GoRegistryLog::WriteEngine("singleton " + GoRegistryLog::TypeName(typeid(T)) + " registered");
    }
    [[nodiscard]] engine::Ref<T> Instance() const { return instance; }
    /// Destroys the stored instance's scene object, if it still exists, and forgets it.
    void Clear() {
        if (instance) {
            engine::Destroy(instance->Owner());
            if (GoRegistryLog::Enabled())
                GoRegistryLog::Write("singleton " + GoRegistryLog::TypeName(typeid(T)) + " cleared");
        }
        instance = {};
    }

private:
    engine::Ref<T> instance;
};

/// A registry of scene components by type: per type one kind of registry (a collection keyed by
/// scene object, a collection keyed by text, or a single instance), all forgotten whenever a
/// scene is unloaded. A type's kind is fixed by its first request; asking for another kind under
/// the same type throws `std::bad_cast`.
class GORegistry {
public:
    /// When set, every change is logged.
    static inline bool DebugLog = false;

    template <class T> static GoRegistryCollection<T>& Get() { return Kind<T, GoRegistryCollection<T>>(); }
    template <class T> static GoRegistryHashCollection<T>& GetByHash() {
        return Kind<T, GoRegistryHashCollection<T>>();
    }
    template <class T> static GoRegistrySingleton<T>& Singleton() { return Kind<T, GoRegistrySingleton<T>>(); }

    /// The class's name and a colon, then a blank and the name of every registered type, in order.
    static std::string Print();
    /// The start-up hook: empties the registry at every scene unload of the running application.
    static void Init();
    static void SceneUnloaded(engine::Scene& scene);
    /// Empties the registry after an additive load; nothing subscribes it.
    static void OnSceneLoaded(engine::Scene& scene, bool additive);
    /// Number of registered types.
    static int TypeCount() { return static_cast<int>(Types().size()); }
    /// Forgets everything (when the application ends).
    static void Reset() { Types().clear(); }

private:
    using Entry = std::pair<std::type_index, std::unique_ptr<GoRegistryBase>>;
    static std::vector<Entry>& Types();

    template <class T, class R> static R& Kind() {
        auto& types = Types();
        for (auto& [type, registry] : types) {
            if (type == typeid(T)) return dynamic_cast<R&>(*registry);
        }
        types.emplace_back(typeid(T), std::make_unique<R>());
        return static_cast<R&>(*types.back().second);
    }
};

} // namespace Drovi::Utils
