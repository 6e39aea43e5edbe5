#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace SystemLocator {

/// A dictionary from a type to one object of it. A second registration under the same type
/// replaces the first. It does not own what it holds: the level scene or its owner does.
class ServiceLocator {
public:
    template <class T> void RegisterService(T* service) { _services[typeid(T)] = service; }
    /// The object registered under T, or nullptr.
    template <class T> [[nodiscard]] T* GetService() const {
        const auto it = _services.find(typeid(T));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<std::type_index, void*> _services;
};

} // namespace SystemLocator
