#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The enabled components of one drawable kind, in the order they were enabled. Components join
/// in OnEnable and leave in OnDisable, which always runs before destruction, so the list never
/// holds a dead one and is empty again when the application ends.
template <class T> class RenderRegistry {
public:
    static std::vector<T*>& Enabled() {
        static std::vector<T*> list;
        return list;
    }
    static void Add(T* item) {
        auto& list = Enabled();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    static void Remove(T* item) {
        auto& list = Enabled();
        const auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
};

} // namespace engine
