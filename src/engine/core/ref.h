#pragma once

#include "engine/core/object.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Raised when code follows a `Ref` whose target is gone or was never set.
class NullRefError : public std::runtime_error {
public:
    explicit NullRefError(const std::string& what)
        : std::runtime_error(what) {}
};

/// A non-owning handle to an `Object`. It reads as null once its target is destroyed, and following
/// a null `Ref` throws `NullRefError` instead of touching freed memory.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT(google-explicit-constructor): reads like a pointer

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) // NOLINT(google-explicit-constructor)
        : _ptr(target) {
        if (target) _lifetime = static_cast<const Object*>(target)->GetLifetime();
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target)
        : Ref(&target) {} // NOLINT(google-explicit-constructor)

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) // NOLINT(google-explicit-constructor)
        : _lifetime(other._lifetime)
        , _ptr(other._ptr) {}

    /// The target, or nullptr when it is gone.
    [[nodiscard]] T* Get() const { return Alive() ? _ptr : nullptr; }
    [[nodiscard]] bool Alive() const { return _lifetime && _lifetime->target != nullptr; }
    explicit operator bool() const { return Alive(); }

    T* operator->() const { return &Follow(); }
    T& operator*() const { return Follow(); }

    /// The same target seen as `U`, or null when it is not one.
    template <class U> [[nodiscard]] Ref<U> As() const {
        if (!Alive()) return {};
        return Ref<U>(dynamic_cast<U*>(_ptr));
    }

    template <class U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return !Alive(); }
    template <class U> bool operator==(const U* other) const { return Get() == other; }

private:
    template <class U> friend class Ref;

    T& Follow() const {
        if (!Alive()) throw NullRefError(std::string("null reference to ") + typeid(T).name());
        return *_ptr;
    }

    std::shared_ptr<Lifetime> _lifetime;
    T* _ptr = nullptr;
};

} // namespace engine
