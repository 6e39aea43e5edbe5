#pragma once

#include "engine/core/object.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace SystemLocator {

/// A dictionary from a type to one object of it. A second registration under the same type
/// replaces the first. It does not own what it holds: the level scene or its owner does. An
/// object of the scene (a component) reads as null once it is destroyed.
class ServiceLocator {
public:
    template <class T> void RegisterService(T* service) {
        Entry entry{service, nullptr};
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* object = dynamic_cast<const engine::Object*>(service))
                entry.lifetime = object->GetLifetime();
        }
        _services[typeid(T)] = std::move(entry);
    }
    /// The object registered under T, or nullptr (also once a registered component is destroyed).
    template <class T> [[nodiscard]] T* GetService() const {
        const auto it = _services.find(typeid(T));
        if (it == _services.end()) return nullptr;
        const Entry& entry = it->second;
        if (entry.lifetime && !entry.lifetime->target) return nullptr;
        return static_cast<T*>(entry.service);
    }
    /// Forgets every entry.
    void Clear() { _services.clear(); }

private:
    struct Entry {
        void* service;
        /// Set for an object of the scene: its target is cleared when the object is destroyed.
        std::shared_ptr<engine::Lifetime> lifetime;
    };
    std::unordered_map<std::type_index, Entry> _services;
};

} // namespace SystemLocator
