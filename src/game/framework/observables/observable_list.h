#pragma once

#include "engine/core/callback.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Drovi::Utils {

/// A list that tells its listeners what was added and removed, and when the whole list changed.
/// `Add` raises the update, then the addition; `Insert` and `AddRange` only the update; removals
/// raise the update, then the removal; `Clear` raises a removal per item and no update; setting
/// an item by index raises nothing.
template <class T> class ObservableList {
public:
    explicit ObservableList(std::vector<T> list = {})
        : _value(std::move(list)) {}

    [[nodiscard]] const std::vector<T>& Value() const { return _value; }
    /// An equal list changes nothing; another is stored and announced.
    void SetValue(std::vector<T> list) {
        if (list == _value) return;
        _value = std::move(list);
        OnUpdatedEvent.Invoke(_value);
    }
    [[nodiscard]] int Count() const { return static_cast<int>(_value.size()); }
    [[nodiscard]] static bool IsReadOnly() { return false; }
    [[nodiscard]] const T& operator[](std::size_t index) const { return _value.at(index); }
    /// Replaces an item; nobody is told.
    void Set(std::size_t index, T item) { _value.at(index) = std::move(item); }

    void Add(T item) {
        _value.push_back(item);
        OnUpdatedEvent.Invoke(_value);
        OnAddedEvent.Invoke(item);
    }
    void AddRange(const std::vector<T>& items) {
        _value.insert(_value.end(), items.begin(), items.end());
        OnUpdatedEvent.Invoke(_value);
    }
    void Insert(std::size_t index, T item) {
        if (index > _value.size()) throw std::out_of_range("insert past the end of the list");
        _value.insert(_value.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        OnUpdatedEvent.Invoke(_value);
    }
    bool Remove(const T& item) {
        const auto it = std::find(_value.begin(), _value.end(), item);
        if (it == _value.end()) return false;
        T removed = std::move(*it);
        _value.erase(it);
        OnUpdatedEvent.Invoke(_value);
        OnRemovedEvent.Invoke(removed);
        return true;
    }
    void RemoveAt(std::size_t index) {
        T removed = _value.at(index);
        _value.erase(_value.begin() + static_cast<std::ptrdiff_t>(index));
        OnUpdatedEvent.Invoke(_value);
        OnRemovedEvent.Invoke(removed);
    }
    void Clear() {
        for (const T& item : std::vector<T>(_value))
            OnRemovedEvent.Invoke(item);
        _value.clear();
    }
    [[nodiscard]] bool Contains(const T& item) const {
        return std::find(_value.begin(), _value.end(), item) != _value.end();
    }
    /// Index of the first equal item, or -1.
    [[nodiscard]] int IndexOf(const T& item) const {
        const auto it = std::find(_value.begin(), _value.end(), item);
        return it == _value.end() ? -1 : static_cast<int>(it - _value.begin());
    }
    /// The first item that matches, if any.
    [[nodiscard]] std::optional<T> Find(const std::function<bool(const T&)>& match) const {
        const auto it = std::find_if(_value.begin(), _value.end(), match);
        return it == _value.end() ? std::nullopt : std::optional<T>(*it);
    }
    /// Copies every item into `array` from `index` on; the array must have room.
    void CopyTo(std::vector<T>& array, std::size_t index) const {
        if (index + _value.size() > array.size()) throw std::out_of_range("no room to copy the list");
        std::copy(_value.begin(), _value.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
    }
    [[nodiscard]] auto begin() const { return _value.begin(); }
    [[nodiscard]] auto end() const { return _value.end(); }

    engine::CallbackList<const T&> OnAddedEvent;
    engine::CallbackList<const T&> OnRemovedEvent;
    engine::CallbackList<const std::vector<T>&> OnUpdatedEvent;

private:
    std::vector<T> _value;
};

} // namespace Drovi::Utils
