#pragma once

#include "engine/core/hash.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Drovi::Events {

/// The identity of a subscriber: its target and its function. Two subscribers with the same
/// identity are the same subscriber, whatever shape they take.
struct SubscriberId {
    const void* target = nullptr;
    std::uintptr_t function = 0;
    int shape = 0; ///< 0: no argument, 1: the first argument only, 2: every argument.
    bool operator==(const SubscriberId&) const = default;
};

namespace detail {
template <class M> std::uintptr_t FunctionKey(M method) {
    // Member function pointers are not integers: fold their bytes into a key.
    return static_cast<std::uintptr_t>(engine::HashBytes(&method, sizeof method));
}
} // namespace detail

/// Base of every game event: an ordered list of subscribers walked live when raised.
class DEventBase {
public:
    DEventBase(std::string typeName, int arity)
        : _typeName(std::move(typeName))
        , _arity(arity) {}
    DEventBase(const DEventBase&) = delete;
    DEventBase& operator=(const DEventBase&) = delete;
    virtual ~DEventBase() = default;

    /// Subscribes a no-argument function, which every event accepts. `key` names the function
    /// so that the same target and key unsubscribe it again.
    void Subscribe(const void* target, std::uintptr_t key, std::function<void()> handler) {
        Add(Entry{{target, key, 0}, std::move(handler), {}});
    }
    void Unsubscribe(const void* target, std::uintptr_t key) { Remove({target, key, 0}); }

    [[nodiscard]] std::size_t SubscriberCount() const { return _subscribers.size(); }
    [[nodiscard]] const std::string& TypeName() const { return _typeName; }
    /// Drops every subscriber (only when the application ends).
    void Reset() { _subscribers.clear(); }

protected:
    /// A subscriber: no-argument handlers use `plain`, others the event's typed handler.
    struct Entry {
        SubscriberId id;
        std::function<void()> plain;
        std::shared_ptr<void> typed; ///< The typed handler of the derived event, type-erased.
    };

    void Add(Entry entry) {
        if (DoubleSubscribeCheck(entry.id)) {
            throw std::logic_error("Event " + _typeName + " already has subscriber " +
                                   CallbackTypeName(entry.id.shape));
        }
        _subscribers.push_back(std::make_shared<Entry>(std::move(entry)));
    }
    void Remove(const SubscriberId& id) {
        for (auto it = _subscribers.begin(); it != _subscribers.end(); ++it) {
            if ((*it)->id == id) {
                _subscribers.erase(it);
                return;
            }
        }
    }
    [[nodiscard]] bool DoubleSubscribeCheck(const SubscriberId& id) const {
        for (const auto& s : _subscribers) {
            if (s->id == id) return true;
        }
        return false;
    }

    /// Walks the live list: the count is read again before every call, so a handler added
    /// during a raise is called in it, and one removed shifts the rest. The entry being called
    /// is held, so removing it from inside its own call is safe.
    template <class Call> void Walk(Call&& call) {
        for (std::size_t i = 0; i < _subscribers.size(); ++i) {
            const std::shared_ptr<Entry> entry = _subscribers[i];
            call(*entry);
        }
    }

private:
    /// The type of a subscriber's callback by the arguments it takes, named as the event is:
    /// "Callback" for none, "Callback`1" for the first only, "Callback`N" for all N.
    [[nodiscard]] std::string CallbackTypeName(int shape) const {
        if (shape == 0 || _arity == 0) return "Callback";
        return "Callback`" + std::to_string(shape == 1 ? 1 : _arity);
    }

    std::string _typeName;
    int _arity = 0;
    std::vector<std::shared_ptr<Entry>> _subscribers;
};

/// A game event with zero to four arguments. Handlers may take no argument, every argument, or
/// (for two-argument events) the first argument only. Subscribing the same handler of the same
/// object twice is an error; raising calls the subscribers in order and lets a handler's
/// exception reach the raiser.
template <class... Args> class DEvent final : public DEventBase {
    static_assert(sizeof...(Args) <= 4, "events take at most four arguments");
    using Full = std::function<void(Args...)>;
    template <class A0, class...> struct FirstOf { using Type = std::function<void(A0)>; };
    using First = typename FirstOf<Args..., int>::Type;

public:
    DEvent()
        : DEventBase("DEvent`" + std::to_string(sizeof...(Args)), static_cast<int>(sizeof...(Args))) {}

    /// Subscribes a member function of any accepted shape.
    template <class T, class... M> DEvent& Subscribe(T* target, void (T::*method)(M...)) {
        Add(Make(target, method));
        return *this;
    }
    template <class T, class... M> DEvent& Unsubscribe(T* target, void (T::*method)(M...)) {
        Remove(Make(target, method).id);
        return *this;
    }
    using DEventBase::Subscribe;
    using DEventBase::Unsubscribe;

    /// Subscribes a function of every argument under an explicit key.
    DEvent& SubscribeFull(const void* target, std::uintptr_t key, Full handler) {
        Add(Entry{{target, key, 2}, {}, std::make_shared<Full>(std::move(handler))});
        return *this;
    }
    DEvent& UnsubscribeFull(const void* target, std::uintptr_t key) {
        Remove({target, key, 2});
        return *this;
    }

    void Invoke(Args... args) {
        Walk([&](Entry& e) {
            switch (e.id.shape) {
            case 0:
                if (e.plain) e.plain();
                break;
            case 1:
                if constexpr (sizeof...(Args) == 2) {
                    if (e.typed) CallFirst(*static_cast<First*>(e.typed.get()), args...);
                }
                break;
            default:
                if (e.typed) (*static_cast<Full*>(e.typed.get()))(args...);
                break;
            }
        });
    }

private:
    template <class F, class A0, class A1> static void CallFirst(F& f, A0&& a0, A1&&) { f(std::forward<A0>(a0)); }

    template <class T, class... M> static Entry Make(T* target, void (T::*method)(M...)) {
        const std::uintptr_t key = detail::FunctionKey(method);
        if constexpr (sizeof...(M) == 0) {
            return Entry{{target, key, 0}, [target, method] { (target->*method)(); }, {}};
        } else if constexpr (sizeof...(M) == sizeof...(Args)) {
            return Entry{{target, key, 2}, {}, std::make_shared<Full>([target, method](Args... a) {
                             (target->*method)(std::forward<Args>(a)...);
                         })};
        } else {
            static_assert(sizeof...(M) == 1 && sizeof...(Args) == 2,
                          "a handler takes no argument, every argument, or the first of two");
            return Entry{{target, key, 1}, {}, std::make_shared<First>([target, method](M... a) {
                             (target->*method)(std::forward<M>(a)...);
                         })};
        }
    }
};

} // namespace Drovi::Events
