#pragma once

#include "engine/core/hash.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A target and a function to call on it. Two callbacks are equal when both the target and the
/// function key match, so a subscriber can be removed by naming the same pair again.
template <class... Args> class Callback {
public:
    Callback() = default;

    /// A member function of an object: equal to any other callback of the same object and member.
    template <class T>
    Callback(T* target, void (T::*method)(Args...))
        : _target(target)
        , _key(MethodKey(method)) {
        _fn = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        if constexpr (std::is_base_of_v<Object, T>) _lifetime = static_cast<const Object*>(target)->GetLifetime();
    }

    /// Any function bound to a target with an explicit key (use one key per distinct function).
    template <class F>
    Callback(const void* target, std::uintptr_t key, F&& fn)
        : _fn(std::forward<F>(fn))
        , _target(target)
        , _key(key) {}

    /// A free function or lambda with no target; equal only to itself by key.
    template <class F>
    requires(std::is_invocable_v<F, Args...> && !std::is_same_v<std::remove_cvref_t<F>, Callback>)
        Callback(F&& fn) // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
        : _fn(std::forward<F>(fn))
        , _key(NextKey()) {}

    void operator()(Args... args) const { _fn(std::forward<Args>(args)...); }
    bool operator==(const Callback& other) const { return _target == other._target && _key == other._key; }

    /// False when the target was an `Object` that has been destroyed since.
    [[nodiscard]] bool TargetAlive() const { return !_lifetime || _lifetime->target != nullptr; }
    [[nodiscard]] const void* Target() const { return _target; }
    [[nodiscard]] std::uintptr_t Key() const { return _key; }

private:
    template <class M> static std::uintptr_t MethodKey(M method) {
        // A stable key per member function: hash its bytes (member pointers are not integers).
        return static_cast<std::uintptr_t>(HashBytes(&method, sizeof method));
    }
    static std::uintptr_t NextKey() {
        static std::uintptr_t next = 1;
        return next++;
    }

    std::function<void(Args...)> _fn;
    const void* _target = nullptr;
    std::uintptr_t _key = 0;
    std::shared_ptr<Lifetime> _lifetime;
};

/// A plain ordered list of subscribers. It accepts the same subscriber twice, calls a snapshot of
/// the list so that subscribing during a call is safe, and skips targets destroyed meanwhile.
template <class... Args> class CallbackList {
public:
    void Add(Callback<Args...> callback) { _items.push_back(std::move(callback)); }
    /// Removes the first equal subscriber; does nothing when there is none.
    void Remove(const Callback<Args...>& callback) {
        for (auto it = _items.begin(); it != _items.end(); ++it) {
            if (*it == callback) {
                _items.erase(it);
                return;
            }
        }
    }
    void RemoveTarget(const void* target) {
        std::erase_if(_items, [&](auto& c) { return c.Target() == target; });
    }
    void Clear() { _items.clear(); }
    [[nodiscard]] bool Empty() const { return _items.empty(); }
    [[nodiscard]] std::size_t Count() const { return _items.size(); }

    CallbackList& operator+=(Callback<Args...> callback) {
        Add(std::move(callback));
        return *this;
    }
    CallbackList& operator-=(const Callback<Args...>& callback) {
        Remove(callback);
        return *this;
    }

    void Invoke(Args... args) {
        if (_items.empty()) return;
        // One reusable snapshot per nesting depth, so a steady stream of calls allocates nothing.
        if (_snapshots.size() <= _depth) _snapshots.emplace_back();
        auto& snapshot = _snapshots[_depth];
        snapshot.assign(_items.begin(), _items.end());
        ++_depth;
        struct Leave {
            std::size_t& depth;
            std::vector<Callback<Args...>>& snapshot;
            ~Leave() {
                snapshot.clear();
                --depth;
            }
        } leave{_depth, snapshot};
        for (const auto& c : snapshot) {
            if (c.TargetAlive()) c(args...);
        }
    }

private:
    std::vector<Callback<Args...>> _items;
    std::deque<std::vector<Callback<Args...>>> _snapshots; // deque: growing keeps outer snapshots in place
    std::size_t _depth = 0;
};

} // namespace engine
