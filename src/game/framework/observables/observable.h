#pragma once

#include "engine/core/callback.h"

#include <utility>

namespace Drovi::Utils {

/// A value that tells its listeners when it changes: the change (old, new), then the update (new).
/// Setting the value it already has tells nobody.
template <class T> class Observable {
public:
    explicit Observable(T value = T())
        : _value(std::move(value)) {}

    [[nodiscard]] const T& Value() const { return _value; }
    void SetValue(T value) {
        if (value == _value) return;
        T old = std::exchange(_value, std::move(value));
        OnChangedEvent.Invoke(old, _value);
        OnUpdatedEvent.Invoke(_value);
    }
    /// Stores without telling anyone.
    void SetSilent(T value) { _value = std::move(value); }
    operator const T&() const { return _value; } // NOLINT(google-explicit-constructor): reads as its value

    engine::CallbackList<const T&> OnUpdatedEvent;
    engine::CallbackList<const T&, const T&> OnChangedEvent;

private:
    T _value;
};

} // namespace Drovi::Utils
